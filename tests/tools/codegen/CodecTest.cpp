/*
 * Holds the game's packet codec against the stock protobuf library, which learns the same schemas
 * at run time. A message built by the library is serialized, passed through the codec and parsed
 * by the library again, and the two ends are compared. Hand-written bytes then show what the
 * decoder skips, repairs or refuses. The last tests push encoded packets through the generated
 * bindings to see whose handler receives them.
 */
#include <gmock/gmock.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include "codegen/schema/RandomMessage.h"
#include "platform/net/codec/Codec.h"
#include "platform/net/codec/PacketCatalogue.h"
#include "sample/SampleProtocol.h"
#include "sample/SampleRivalProtocol.h"
#include "tools/codegen/Checkout.h"

namespace {

using namespace std::string_literals;
namespace pb = google::protobuf;

// The order of the members matters: `factory` is destroyed before `schemas`, whose descriptors its
// prototypes are built on. Messages from `stockMessage` must be gone before the factory is, so the
// tests keep them as locals.
struct CodecAgainstStock : testing::Test {
    std::unique_ptr<pb::Message> stockMessage(int id) {
        return std::unique_ptr<pb::Message>(factory.GetPrototype(schemas.findPacket(id)->message)->New());
    }

    // Compares field by field, not byte by byte, so the codec may order or pack its output in its
    // own way. A failed ASSERT leaves this helper only, and the calling test goes on.
    void expectStockReads(const std::string& bytes, int id, const pb::Message& expected) {
        const auto read = stockMessage(id);
        ASSERT_TRUE(read->ParseFromString(bytes));
        EXPECT_TRUE(pb::util::MessageDifferencer::Equals(*read, expected)) << read->ShortDebugString() << "\nis not\n"
                                                                           << expected.ShortDebugString();
    }

    codegen::SchemaSet schemas = readSampleSchemas();
    pb::DynamicMessageFactory factory;
};

TEST_F(CodecAgainstStock, EveryMemberHoldsItsOwnField) {
    // The integers sit at their limits so that a narrowed or wrongly signed member shows up.
    // `maybe` is set to 0, which must stay distinct from an absent optional. `raw` needs the `s`
    // suffix, or the string would end before its zero byte.
    const SC_SAMPLE_ALL ours{.small = -1,
                             .large = INT64_MIN,
                             .mask = UINT32_MAX,
                             .wide_mask = UINT64_MAX,
                             .flag = true,
                             .rate = 0.119,
                             .class_ = "法师",
                             .raw = "\xff\0"s,
                             .kind = SampleKind::BAG,
                             .maybe = 0,
                             .prize = RewardRecord{.tid = 10001, .num = 5},
                             .numbers = {0, -2},
                             .rates = {0.5},
                             .flags = {false, true},
                             .names = {"", "b"},
                             .kinds = {SampleKind{77}},
                             .grid = {{}, {{1, 2}}},
                             .tree = {{{}}},
                             .inner = {""}};
    const auto stock = stockMessage(SC_SAMPLE_ALL::ID);
    ASSERT_TRUE(pb::TextFormat::ParseFromString(R"(
        small: -1 large: -9223372036854775808 mask: 4294967295 wide_mask: 18446744073709551615 flag: true rate: 0.119
        class: "法师" raw: "\xff\0" kind: SAMPLE_KIND_BAG maybe: 0 prize { tid: 10001 num: 5 } numbers: [0, -2]
        rates: 0.5 flags: [false, true] names: ["", "b"] kinds: 77 grid {} grid { values: [1, 2] }
        tree { branches {} } inner { note: "" })",
                                                stock.get()));

    SC_SAMPLE_ALL decoded;
    ASSERT_TRUE(ZV::decode(stock->SerializeAsString(), decoded));
    EXPECT_TRUE(decoded == ours);
    expectStockReads(ZV::encode(ours), SC_SAMPLE_ALL::ID, *stock);
}

TEST_F(CodecAgainstStock, EveryPacketSurvivesBothDirections) {
    std::vector<ZV::PacketInfo> packets = ZV::allPackets();
    std::size_t samplePackets = 0;
    for (const codegen::SchemaFile* file : sampleFiles(schemas)) samplePackets += file->packets.size();
    // The catalogue leaves the sample packets out, so both counts together must give what the
    // schemas declare. This has to run before the samples are appended below.
    EXPECT_EQ(packets.size() + samplePackets, schemas.packets().size());
    packets.insert(packets.end(), 50, {SC_SAMPLE_ALL::ID, SC_SAMPLE_ALL::NAME, "", ZV::reencode<SC_SAMPLE_ALL>});
    packets.insert(packets.end(), 10,
                   {rival::SC_SAMPLE_ALL::ID, rival::SC_SAMPLE_ALL::NAME, "", ZV::reencode<rival::SC_SAMPLE_ALL>});

    // The fixed seed makes each run send the same messages, so a failure can be repeated. With
    // four rounds per entry, the 50 copies of the sample packet give 200 random messages.
    std::mt19937_64 random(1);
    for (const ZV::PacketInfo& packet : packets) {
        SCOPED_TRACE(packet.name);
        for (int round = 0; round < 4; ++round) {
            const auto stock = stockMessage(packet.id);
            codegen::fillRandomly(*stock, random);
            const auto bytes = packet.reencode(stock->SerializeAsString());
            ASSERT_TRUE(bytes);
            expectStockReads(*bytes, packet.id, *stock);
        }
    }
}

TEST(Codec, ToleratesWhatOtherEncodersMaySend) {
    // The first two bytes are the tag 1016, that is field 127 with wire type 0, which is skipped.
    // 0x0a gives field 1 as text where a number belongs, and it is skipped too. 0x3a is field 7,
    // whose stray byte becomes U+FFFD. 0x60 and 0x62 are both field 12, once as a single number
    // and once packed, and their values are joined to 5, 6, 7.
    const std::string unknownField = "\xf8\x07\x01", smallAsText = "\x0a\x01z", brokenText = "\x3a\x02z\xff";
    const std::string unpackedThenPacked = "\x60\x05\x62\x02\x06\x07";
    SC_SAMPLE_ALL packet;
    ASSERT_TRUE(ZV::decode(unknownField + smallAsText + brokenText + unpackedThenPacked, packet));
    EXPECT_TRUE(packet == (SC_SAMPLE_ALL{.class_ = "z\uFFFD", .numbers = {5, 6, 7}}));
}

TEST(Codec, RefusesMalformedBytes) {
    // 0x80 announces another byte, so a number ending in it is cut, and eleven of them exceed the
    // ten bytes a varint may take. 0x0f asks for wire type 7, which does not exist. The zero bytes
    // need the `s` suffix, or the case would be an empty string.
    const std::pair<const char*, std::string> cases[] = {
        {"cut number", "\x08\x80"},
        {"endless number", "\x08" + std::string(11, '\x80')},
        {"length past the end", "\x3a\xff\xff\xff\xff\x0fz"},
        {"cut packed numbers", "\x62\x01\x80"},
        {"cut packed doubles", "\x6a\x03xyz"},
        {"fault inside a record", "\x5a\x01\x08"},
        {"field 0", "\x00\x00"s},
        {"unknown wire type", "\x0f"},
    };
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(ZV::reencode<SC_SAMPLE_ALL>(bytes)) << what;

    // Wraps a tree in another `depth` times. The two checks pin the decoder's nesting limit only
    // loosely: 20 levels must pass and 100 must not.
    const auto nested = [](int depth) {
        SampleTree tree;
        for (int i = 0; i < depth; ++i) tree = SampleTree{.branches = std::vector{tree}};
        return ZV::encode(tree);
    };
    EXPECT_TRUE(ZV::reencode<SampleTree>(nested(20)));
    EXPECT_FALSE(ZV::reencode<SampleTree>(nested(100)));
}

TEST(PacketBinding, EachServerPacketReachesTheFirstObjectWithItsHandler) {
    struct Controller {
        void onSCSampleAll(const SC_SAMPLE_ALL& packet) { calls.push_back(packet.class_); }
        void onSCSampleUpdate64Attr(const SC_SAMPLE_UPDATE_64_ATTR&) { calls.push_back("words"); }
        std::vector<std::string> calls;
    } controller;
    struct Topic {
        void onSCSampleAll(const SC_SAMPLE_ALL&) { calls.push_back("too late"); }
        void onSCSampleUpdate64attr(const SC_SAMPLE_UPDATE64ATTR&) { calls.push_back("one word"); }
        std::vector<std::string> calls;
    } topic;

    std::vector<std::string_view> withoutHandler;
    // One body serves all the bindings, as fields a packet does not know are skipped. `deliver`
    // returns false both for malformed bytes and for a packet without a handler. The malformed
    // call comes first, and the call lists below prove that it reached no handler.
    for (const ZV::PacketBinding& binding : SampleProtocol::bind(controller, topic)) {
        EXPECT_FALSE(binding.deliver("\x08\x80"));
        if (!binding.deliver(ZV::encode(SC_SAMPLE_ALL{.class_ = "all"}))) withoutHandler.push_back(binding.name);
    }
    EXPECT_THAT(controller.calls, testing::ElementsAre("all", "words"));
    EXPECT_THAT(topic.calls, testing::ElementsAre("one word"));
    EXPECT_THAT(withoutHandler, testing::ElementsAre("CS_SAMPLE_JOIN_2V2", "SC_SAMPLE_IGNORED"));
}

TEST(PacketBinding, PacketsOfOneNameInTwoProtocolsStayApart) {
    // The two overloads share the handler's name, so the parameter's type alone decides. A mix-up
    // would record `class_` instead of the total 7.
    struct Controller {
        void onSCSampleAll(const SC_SAMPLE_ALL& packet) { calls.push_back(packet.class_); }
        void onSCSampleAll(const rival::SC_SAMPLE_ALL& packet) { calls.push_back(std::to_string(packet.total)); }
        std::vector<std::string> calls;
    } controller;
    const rival::SC_SAMPLE_ALL rivalPacket{.total = 7, .prizes = {{.tid = 5, .num = 1}}, .level = rival::Level::HIGH};
    const std::string body = ZV::encode(rivalPacket);
    EXPECT_EQ(ZV::reencode<rival::SC_SAMPLE_ALL>(body), body);
    const auto bindings = SampleRivalProtocol::bind(controller);
    ASSERT_EQ(bindings.size(), 1U);
    EXPECT_EQ(bindings.front().id, rival::SC_SAMPLE_ALL::ID);
    EXPECT_EQ(bindings.front().handlerName, "onSCSampleAll");
    EXPECT_TRUE(bindings.front().deliver(body));
    EXPECT_THAT(controller.calls, testing::ElementsAre("7")) << "the rival packet reaches the rival handler";
    EXPECT_NE(rival::SC_SAMPLE_ALL::ID, SC_SAMPLE_ALL::ID);
}

}  // namespace
