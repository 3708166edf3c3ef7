/*
 * Builds reply packets from JSON templates. At construction each file's replies are stored under
 * the request that triggers them, or under "entry", and built once as a trial. Later, atEntry and
 * answer copy the stored templates, fill in the time and the request's fields, and encode them
 * through protobuf messages made at run time from the schemas.
 */
#include "devserver/server/CannedReplies.h"

#include <filesystem>
#include <map>
#include <set>

#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include "codegen/schema/SchemaSet.h"
#include "devserver/server/DataFiles.h"
#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace dev {
namespace {

namespace pb = google::protobuf;
using nlohmann::json;

constexpr auto ENTRY_KEY = "entry";
constexpr std::string_view NOW_MARK = "$now";

/// Replaces "$now", "$now+60" and "$field" throughout a value.
void fillIn(json& value, const json& request, std::int64_t now) {
    if (value.is_structured()) {
        for (json& member : value) fillIn(member, request, now);
        return;
    }
    if (!value.is_string()) return;
    const std::string text = value;
    // Tested before the plain "$", or "now" would be looked up as a field. With now at 1000,
    // "$now+60" becomes 1060, and a bare "$now" leaves no number and adds 0.
    if (text.starts_with(NOW_MARK)) {
        value = now + parseInteger(text.substr(NOW_MARK.size())).value_or(0);
    } else if (text.starts_with('$')) {
        // Takes over the field's value with its JSON type and throws if the request has no such
        // field. Text that comes from the request is not expanded again.
        value = request.at(text.substr(1));
    }
}

}  // namespace

struct CannedReplies::Impl {
    struct Reply {
        // Refers into schemas, which therefore must not change or go away while replies exist.
        const codegen::PacketSchema& packet;
        json fields;
    };

    explicit Impl(const std::string& protocolFolder) : schemas({protocolFolder}) {}

    const codegen::PacketSchema& packetNamed(const std::string& name) const {
        const auto packet = schemas.findPacket(name);
        if (!packet) fail("no packet is named " + name);
        return *packet;
    }

    // The prototype stays with the factory; the caller owns the new message, which must not
    // outlive the factory.
    std::unique_ptr<pb::Message> newMessage(const codegen::PacketSchema& packet) {
        return std::unique_ptr<pb::Message>(factory.GetPrototype(packet.message)->New());
    }

    json fieldsOf(const codegen::PacketSchema& packet, const std::string& body) {
        const auto message = newMessage(packet);
        ensure(message->ParseFromString(body), packet.name() + " is malformed");
        pb::util::JsonPrintOptions options;
        // Without this, scalar fields at their default would be left out, and a "$field" naming
        // one would throw whenever the request holds 0 or an empty text.
        options.always_print_primitive_fields = options.always_print_enums_as_ints = true;
        options.preserve_proto_field_names = true;
        std::string text;
        ensure(pb::util::MessageToJsonString(*message, &text, options).ok(), packet.name() + " cannot be printed");
        return json::parse(text);
    }

    ZV::Frame build(const Reply& reply, const json& request, std::int64_t now) {
        // Filled in on a copy, because the template serves every later request.
        json fields = reply.fields;
        fillIn(fields, request, now);
        const auto message = newMessage(reply.packet);
        // A field that the schema lacks, or a value of the wrong type, gives a failed status and
        // so an exception.
        const auto status = pb::util::JsonStringToMessage(fields.dump(), message.get());
        ensure(status.ok(), reply.packet.name() + ": " + status.ToString());
        return {reply.packet.id, message->SerializeAsString()};
    }

    // Frames keep the order of the files and of the lists in them. A trigger without replies gives
    // none.
    std::vector<ZV::Frame> buildAll(const std::string& trigger, const json& request, std::int64_t now) {
        std::vector<ZV::Frame> frames;
        for (const Reply& reply : replies[trigger]) frames.push_back(build(reply, request, now));
        return frames;
    }

    void add(const json& file) {
        for (const auto& [trigger, list] : file.items()) {
            // An empty body decodes to a request with every scalar at its default, enough to
            // resolve "$field" marks. Entry replies have no request, so such a mark in one fails.
            const json emptyRequest = trigger == ENTRY_KEY ? json::object() : fieldsOf(packetNamed(trigger), "");
            for (const json& entry : list) {
                ensure(entry.is_object() && entry.size() == 1, "a reply is {\"SC_NAME\": {fields}}");
                replies[trigger].push_back({packetNamed(entry.begin().key()), entry.front()});
                // The frame is thrown away: building it now makes a bad template fail at startup
                // instead of at its first request.
                build(replies[trigger].back(), emptyRequest, 0);
            }
        }
    }

    // Declared before factory, whose messages use the descriptors that schemas owns, so that it is
    // destroyed after it.
    codegen::SchemaSet schemas;
    pb::DynamicMessageFactory factory;
    std::map<std::string, std::vector<Reply>> replies;
};

CannedReplies::CannedReplies(const std::string& protocolFolder, const std::string& replyFolder)
    : _impl(std::make_unique<Impl>(protocolFolder)) {
    // The set sorts the paths, since directory order is unspecified and would change the order of
    // replies that several files give to one trigger.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(replyFolder), {});
    for (const auto& file : files) {
        if (file.extension() != ".json") continue;
        // An unreadable file becomes empty text, which is then reported as not being JSON. This
        // stays outside the try because its error already names the file.
        const json content = parseDataText(file.string(), readFile(file).value_or(""));
        try {
            _impl->add(content);
        } catch (const std::exception& error) {
            fail(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
}

CannedReplies::~CannedReplies() = default;

std::vector<ZV::Frame> CannedReplies::atEntry(std::int64_t now) const {
    return _impl->buildAll(ENTRY_KEY, json::object(), now);
}

std::vector<ZV::Frame> CannedReplies::answer(const ZV::Frame& request, std::int64_t now) const {
    const auto packet = _impl->schemas.findPacket(request.id);
    // Checked before the body is decoded, so a request without replies is only logged, even if its
    // body is malformed; with replies, a malformed body throws.
    if (!packet || !_impl->replies.contains(packet->name())) {
        log_debug("no reply to {}", packet ? packet->name() : std::to_string(request.id));
        return {};
    }
    return _impl->buildAll(packet->name(), _impl->fieldsOf(*packet, request.body), now);
}

}  // namespace dev
