#include "devserver/topics/world/FolkNames.h"

#include <array>
#include <cstddef>
#include <numeric>

namespace dev {
namespace {

constexpr int WOMAN = 2;

// clang-format off
constexpr std::array SURNAMES{
    "王", "李", "张", "刘", "陈", "杨", "黄", "赵", "吴", "周", "徐", "孙", "马", "朱", "胡", "郭",
    "何", "高", "罗", "郑", "梁", "宋", "许", "冯", "邓", "曹", "彭", "曾", "肖", "田", "董", "袁",
    "潘", "蒋", "蔡", "杜", "魏", "吕", "丁", "任"};
constexpr std::array MEN{
    "浩", "毅", "骁", "峻", "岳", "川", "澈", "珩", "朗", "锋", "逸", "哲", "晟", "煜", "翊", "策",
    "衡", "烨", "睿", "霖", "钧", "彦", "潇", "泓", "瀚", "骞", "琛", "湛", "昀", "弈", "铮", "恺",
    "崇", "屹", "嵩", "谦", "渊", "弘", "昊", "麟"};
constexpr std::array WOMEN{
    "瑶", "婉", "琳", "萱", "蕾", "妍", "棠", "菡", "霜", "绫", "琪", "璃", "悦", "黛", "芸", "岚",
    "蓉", "茜", "莹", "婧", "璇", "漪", "筠", "嫣", "芊", "蔓", "蕊", "瑾", "璎", "鸾", "婵", "姝",
    "妤", "瑛", "珂", "琬", "缨", "绮", "翎", "苒"};
// clang-format on
static_assert(MEN.size() == WOMEN.size());
constexpr std::size_t NAMES = SURNAMES.size() * MEN.size();
// Steps prime to the tables' sizes take the names out of the tables' order (the commonest surnames first) and still
// reach every one.
constexpr std::size_t SURNAME_STEP = 17;
constexpr std::size_t GIVEN_STEP = 23;
static_assert(std::gcd(SURNAME_STEP, SURNAMES.size()) == 1 && std::gcd(GIVEN_STEP, MEN.size()) == 1);

}  // namespace

std::string folkName(Folk kind, int number, int sex) {
    // A surname a place and a given name a place and a round: within a run of fewer places than a table has names, each
    // place takes its own of both, and every place of all the names takes a name of its own.
    const std::size_t place = (static_cast<std::size_t>(kind) + static_cast<std::size_t>(number)) % NAMES;
    const std::size_t round = place / SURNAMES.size();
    const auto& given = sex == WOMAN ? WOMEN : MEN;
    return std::string(SURNAMES.at(place * SURNAME_STEP % SURNAMES.size())) +
           given.at((place + round) * GIVEN_STEP % given.size());
}

}  // namespace dev
