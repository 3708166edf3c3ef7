// Makes up messages of any schema, for tests that cover every packet.
#pragma once

#include <random>

#include <google/protobuf/message.h>

namespace codegen {

/// Fills an empty message with valid values, extreme ones and unknown enum numbers among them. Records that are not
/// optional are always present, as they are in the generated aggregates.
void fillRandomly(google::protobuf::Message& message, std::mt19937_64& random);

}  // namespace codegen
