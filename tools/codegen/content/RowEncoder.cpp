/*
 * Checks a JSON row against its protobuf form and encodes it in the same walk. encodeRow starts at
 * the top record; encodeRecord matches names to fields, writeField unfolds lists, and writeValue
 * writes one value or goes back to encodeRecord for an inner record. What does not fit is added to
 * the caller's faults and the walk goes on, so one run can report several, but the bytes returned
 * are then incomplete. Keys of other tables are only collected, since those tables may not be read
 * yet.
 */
#include "codegen/content/RowEncoder.h"

#include <optional>
#include <utility>

#include "codegen/emit/Names.h"
#include "platform/net/codec/Writer.h"

namespace codegen {
namespace {

using Field = pb::FieldDescriptor;

// The sign decides how the number is read, so -1 is refused for an unsigned field instead of
// wrapping. For a signed field -1 becomes 2^64 - 1, the sign-extended form that protobuf uses for
// negative int32 and int64. A number with a fraction part, even 3.0, is refused.
template <class Integer>
std::optional<std::uint64_t> integerWithin(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    const bool fits = value.is_number_unsigned() ? std::in_range<Integer>(value.get<std::uint64_t>())
                                                 : std::in_range<Integer>(value.get<std::int64_t>());
    return fits ? std::optional(value.get<std::uint64_t>()) : std::nullopt;
}

// Accepts an enumerator's number or its generated C++ name; a number that no enumerator has is
// refused.
std::optional<std::uint64_t> enumNumber(const pb::EnumDescriptor& type, const Json& value) {
    for (int i = 0; i < type.value_count(); ++i) {
        const pb::EnumValueDescriptor& each = *type.value(i);
        if (value == each.number() || value == enumeratorName(each)) return each.number();
    }
    return std::nullopt;
}

std::optional<std::uint64_t> wireInteger(const Field& field, const Json& value) {
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return integerWithin<std::int32_t>(value);
        case Field::CPPTYPE_INT64: return integerWithin<std::int64_t>(value);
        case Field::CPPTYPE_UINT32: return integerWithin<std::uint32_t>(value);
        case Field::CPPTYPE_UINT64: return integerWithin<std::uint64_t>(value);
        case Field::CPPTYPE_ENUM: return enumNumber(*field.enum_type(), value);
        case Field::CPPTYPE_BOOL:
            // JSON comparison keeps true and 1 apart, so both spellings are tested.
            if (value.is_boolean() || value == 0 || value == 1) return value == true || value == 1;
            return std::nullopt;
        default: return std::nullopt;
    }
}

/// A 0 or an empty text is left out, unless it is an element of a list or the value of an optional.
template <class T>
void writeScalar(ZV::Writer& out, const Field& field, T value) {
    if (field.is_repeated() || field.has_optional_keyword()) return out.write(field.number(), std::optional(value));
    out.write(field.number(), value);
}

// Such a form stands for a list within a list: rows may write [[1, 2], [3]] without naming the
// inner field.
bool isInnerList(const pb::Descriptor& form) {
    return form.field_count() == 1 && form.field(0)->is_repeated();
}

class RowEncoder {
public:
    RowEncoder(const std::string& place, Faults& faults, std::vector<Reference>& references)
        : _place(place), _faults(faults), _references(references) {}

    std::string encodeRecord(const pb::Descriptor& form, const Json& record, const std::string& path) {
        ZV::Writer out;
        if (record.is_array() && isInnerList(form)) {
            writeField(out, *form.field(0), record, path);
        } else if (!record.is_object()) {
            _faults.add(_place, "{}: expected a record, not {}", path, record.dump());
        } else {
            // Json keeps its keys sorted, so fields are written in order of name, not of number;
            // protobuf readers accept any order.
            for (const auto& [name, value] : record.items()) {
                const std::string fieldPath = path.empty() ? name : path + "." + name;
                if (const Field* field = form.FindFieldByName(name)) {
                    writeField(out, *field, value, fieldPath);
                } else {
                    _faults.add(_place, "unknown field {} in {}", fieldPath, form.name());
                }
            }
        }
        return out.take();
    }

private:
    void writeField(ZV::Writer& out, const Field& field, const Json& value, const std::string& path) {
        // Null means absent only for an optional. For other fields it goes on and ends as a fault.
        if (value.is_null() && field.has_optional_keyword()) return;
        if (!field.is_repeated()) return writeValue(out, field, value, path);
        if (!value.is_array()) return _faults.add(_place, "{}: expected a list, not {}", path, value.dump());
        for (std::size_t i = 0; i < value.size(); ++i)
            writeValue(out, field, value[i], fmt::format("{}[{}]", path, i + 1));
    }

    void writeValue(ZV::Writer& out, const Field& field, const Json& value, const std::string& path) {
        if (field.message_type()) return out.putBytes(field.number(), encodeRecord(*field.message_type(), value, path));

        if (field.cpp_type() == Field::CPPTYPE_STRING && value.is_string()) {
            writeScalar(out, field, value.get<std::string>());
        } else if (field.cpp_type() == Field::CPPTYPE_DOUBLE && value.is_number()) {
            writeScalar(out, field, value.get<double>());
        } else if (const auto integer = wireInteger(field, value)) {
            writeScalar(out, field, *integer);
        } else {
            return _faults.add(_place, "{}: expected {}, not {}", path, field.type_name(), value.dump());
        }

        // A 0 or an empty text refers to nothing. List elements arrive here one by one, so each is
        // looked up under its own path.
        std::string table = referredTable(field);
        if (table.empty() || value == 0 || value == "") return;
        _references.push_back({fmt::format("{}: {}", _place, path), std::move(table), value});
    }

    const std::string& _place;
    Faults& _faults;
    std::vector<Reference>& _references;
};

}  // namespace

std::string encodeRow(const pb::Descriptor& form, const Json& row, const std::string& place, Faults& faults,
                      std::vector<Reference>& references) {
    return RowEncoder(place, faults, references).encodeRecord(form, row, "");
}

}  // namespace codegen
