// Reading a number from a table row that may be missing.
#pragma once

#include "platform/base/Ptr.h"

template <class Row>
int fieldOrZero(Ptr<const Row> row, int Row::* field) {
    return row ? (*row).*field : 0;
}
