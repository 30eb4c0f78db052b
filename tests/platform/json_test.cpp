/*
 * Checks the JSON reader and writer on two small types whose fields are listed by macro. One text
 * is compared in both directions, then sparse input is read over the defaults, and finally broken
 * input must throw an error that names the place.
 */
#include "platform/storage/json.h"

#include <gmock/gmock.h>

namespace marzipan {
namespace {

// Values count on from the last explicit one, so Plum is 21.
MZ_NAMED_ENUM(Fruit, None = -1, Apple, Pear = 20, Plum);

struct Crate {
    Fruit fruit = Fruit::Apple;
    std::string label;
    MZ_JSON_FIELDS(fruit, label)
};

struct Cart {
    int wheels = 4;
    std::vector<Crate> crates;
    std::array<bool, 2> lamps{};
    std::vector<int> loads;
    std::optional<Crate> spare;
    DateTime built;
    MZ_JSON_FIELDS(wheels, crates, lamps, loads, spare, built)
};

TEST(Json, WritesTheStoredFormatAndReadsItBack) {
    // The second crate's empty label and the unset spare leave no key in the text, while the empty
    // loads are written as [].
    const Cart cart{.wheels = -3, .crates = {{Fruit::Plum, "\"ripe\"\n{"}, {Fruit::None}}, .lamps = {true, false}};
    const std::string text = R"({
	"wheels":-3,
	"crates":[
		{
			"fruit":"Plum",
			"label":"\"ripe\"\n{"
		},
		{
			"fruit":"None"
		}
	],
	"lamps":[
		true,
		false
	],
	"loads":[],
	"built":"0001-01-01T00:00:00"
})";
    EXPECT_EQ(ToJson(cart), text);
    EXPECT_EQ(ToJson(FromJson<Cart>(text)), text);
}

TEST(Json, ReadsAnyOrderAndKeepsTheDefaultsOfAbsentKeys) {
    // The input starts with a UTF-8 byte order mark. The unknown key is skipped, and 21 is read as
    // Plum.
    const auto cart = FromJson<Cart>(
        "\xEF\xBB\xBF"
        R"({ "spare" : {"fruit": 21}, "horn": 1, "loads": null })");
    EXPECT_EQ(cart.wheels, 4);
    EXPECT_EQ(cart.spare.value().fruit, Fruit::Plum);
}

TEST(Json, NamesTheFieldThatIsWrong) {
    // 2147483648 is one more than an int holds.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"wheels":"4"})", "wheels: expected a whole number"},
        {R"({"wheels":2147483648})", "wheels: the number is out of range"},
        {R"({"wheels":-2147483649})", "wheels: the number is out of range"},
        {R"({"crates":[{},{"fruit":"Fig"}]})", "crates[1].fruit: unknown kind \"Fig\""},
        {R"({"crates":[{"fruit":5}]})", "crates[0].fruit: unknown kind 5"},
        {R"({"lamps":[true]})", "lamps: has 1 entries instead of 2"},
        {R"({"built":"2026-02-30T00:00:00"})", "built: expected a date and time"},
        {"[]", "expected an object"},
        {"{\n\"wheels\":", "line 2"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "expected an object"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Cart>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace marzipan
