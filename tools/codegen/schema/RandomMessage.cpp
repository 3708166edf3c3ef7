/*
 * Fills a protobuf message through reflection, so it needs no generated class for the schema. For
 * each field it draws how many values to put, then draws each value, and goes into nested messages
 * with a depth that bounds repeated fields. All randomness comes from the one generator passed
 * down, so the same seed gives the same message, and any change in the order or number of draws
 * changes what a seed yields.
 */
#include "codegen/schema/RandomMessage.h"

#include <cstdint>
#include <iterator>

#include "codegen/schema/SchemaSet.h"

namespace codegen {
namespace {

// The outermost message has depth 0, so repeated fields are filled at depths 0 to 3 and stay empty
// from depth 4 on. Without this bound a message that repeats itself could grow out of hand.
constexpr int MOST_RANDOM_DEPTH = 4;
constexpr int MOST_RANDOM_ELEMENTS = 3;

std::int64_t randomInteger(std::mt19937_64& random) {
    constexpr std::int64_t EDGES[] = {0, 1, 2, 3, -1, 128, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};
    const std::size_t pick = random() % (std::size(EDGES) + 2);
    // Ten of the twelve picks take an edge value. The other two shift a random number right by 0
    // to 63 bits, so that small and large magnitudes both turn up; unshifted, it may also be
    // negative.
    return pick < std::size(EDGES) ? EDGES[pick] : static_cast<std::int64_t>(random() >> random() % 64);
}

std::string randomText(std::mt19937_64& random) {
    constexpr const char* TEXTS[] = {"", "0", "102", "名字😀", "<font color='#zz'>{0}%s<br/>", "../../name"};
    constexpr std::size_t LONG_TEXT = 300;
    const std::size_t pick = random() % (std::size(TEXTS) + 1);
    // One pick in seven gives the long text. Its 300 bytes exceed 127, so its length takes two
    // bytes in protobuf's wire format.
    return pick < std::size(TEXTS) ? TEXTS[pick] : std::string(LONG_TEXT, 'w');
}

void putRandomScalar(pb::Message& message, const pb::FieldDescriptor& field, std::mt19937_64& random) {
    using R = pb::Reflection;
    // Chooses between the setter and the adder, which have the same signature for a given type.
    // The value is converted to the parameter's type by the call, so INT64_MAX arrives as -1 in an
    // int32 field and as 4294967295 in a uint32 field.
    const auto put = [&](auto set, auto add, auto value) {
        (message.GetReflection()->*(field.is_repeated() ? add : set))(&message, &field, value);
    };
    const std::int64_t number = randomInteger(random);
    switch (field.cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: return put(&R::SetInt32, &R::AddInt32, number);
        case pb::FieldDescriptor::CPPTYPE_INT64: return put(&R::SetInt64, &R::AddInt64, number);
        case pb::FieldDescriptor::CPPTYPE_UINT32: return put(&R::SetUInt32, &R::AddUInt32, number);
        case pb::FieldDescriptor::CPPTYPE_UINT64: return put(&R::SetUInt64, &R::AddUInt64, number);
        // Proto3 enums are open, so a number without an enumerator is kept as a valid value.
        case pb::FieldDescriptor::CPPTYPE_ENUM: return put(&R::SetEnumValue, &R::AddEnumValue, number);
        case pb::FieldDescriptor::CPPTYPE_BOOL: return put(&R::SetBool, &R::AddBool, number % 2 != 0);
        // Dividing by 4 gives fractions that a double holds exactly: 3 becomes 0.75.
        case pb::FieldDescriptor::CPPTYPE_DOUBLE: return put(&R::SetDouble, &R::AddDouble, number / 4.0);
        // Strings and bytes come here. Messages do not, as fillAtDepth handles them itself.
        default: return put(&R::SetString, &R::AddString, randomText(random));
    }
}

int randomValueCount(const pb::FieldDescriptor& field, std::mt19937_64& random, int depth) {
    // Gives 0 to 3 elements for a repeated field, 0 or 1 for an optional one and 1 for the rest.
    // The depth limits repeated fields only: an optional record that holds itself ends by chance,
    // and a plain record must not contain itself through plain fields, or the filling would not
    // end.
    if (field.is_repeated()) return depth < MOST_RANDOM_DEPTH ? random() % (MOST_RANDOM_ELEMENTS + 1) : 0;
    return field.has_optional_keyword() ? random() % 2 : 1;
}

void fillAtDepth(pb::Message& message, std::mt19937_64& random, int depth) {
    const pb::Reflection& reflection = *message.GetReflection();
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const pb::FieldDescriptor& field = *message.GetDescriptor()->field(i);
        for (int left = randomValueCount(field, random, depth); left > 0; --left) {
            if (!field.message_type()) {
                putRandomScalar(message, field, random);
            } else if (field.is_repeated()) {
                fillAtDepth(*reflection.AddMessage(&message, &field), random, depth + 1);
            } else {
                // MutableMessage makes the record present even if none of its own fields receives
                // a value.
                fillAtDepth(*reflection.MutableMessage(&message, &field), random, depth + 1);
            }
        }
    }
}

}  // namespace

void fillRandomly(pb::Message& message, std::mt19937_64& random) {
    fillAtDepth(message, random, 0);
}

}  // namespace codegen
