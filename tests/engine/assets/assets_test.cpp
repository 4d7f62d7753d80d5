/*
 * Checks how assets are created, found by path and type, read from JSON and linked by name. Tests
 * write small files into the data folder, add that folder as a root and load them through records
 * whose Fields method names the keys. The same text is loaded directly and after being read ahead,
 * and both ways must give equal values or equal errors. The link tests cover which class a file
 * becomes when several links ask for it.
 */
#include "engine/assets/asset_files.h"
#include "engine/assets/asset_link.h"
#include "engine/assets/json_asset.h"
#include "engine/assets/read_ahead.h"
#include "engine/storage/data_folder.h"

#include <gmock/gmock.h>

#include <variant>

namespace Tumbletile
{
namespace
{

using testing::ElementsAre;
using testing::StartsWith;

struct Good : DataAsset
{
};

// Adds nothing to its base, but lets a search for the base class meet a derived one.
struct Booster : Good
{
};

struct Sale : DataAsset
{
    int price = 0;

    void Fields(JsonFields& field) { field("price", price); }
};

struct FlashSale : Sale
{
    int hours = 0;

    void Fields(JsonFields& field)
    {
        // The base reads its own keys first; without this call "price" would be left unread in a
        // FlashSale.
        Sale::Fields(field);
        field("hours", hours);
    }
};

struct Offer : DataAsset
{
    std::vector<int> prices;
    Ref<Good> good;

    void Fields(JsonFields& field)
    {
        field.Required("prices", prices);
        field("good", good);
    }
};

/// The file may be read and parsed ahead, on a worker.
Ref<Offer> LoadOffer(std::string_view text, bool ahead = false)
{
    AssetFiles::AddRoot(DataFolder::Path());
    DataFolder::Write("offer.json", text);
    // The file has to be written before this, as a worker may start on it at once.
    if (ahead)
        Assets::ReadAhead("offer.json");
    return Assets::CreateFromJson<Offer>("Offers/Starter", "offer.json");
}

TEST(AssetFiles, FindsWrittenAndRenderedFilesAndNothingOutside)
{
    EXPECT_THAT(AssetFiles::List("sound"), testing::IsSupersetOf({"sound/music.sounds", "sound/music_loop.wav"}));
    EXPECT_THROW(AssetFiles::ReadText("sound/absent.wav"), AssetException);
    EXPECT_THROW(AssetFiles::ReadText("../CMakeLists.txt"), ArgumentException);
}

TEST(Assets, AreFoundByNameTypeAndFolder)
{
    const Ref<Good> coins = Assets::Create<Good>("Goods/Coins");
    const Ref<Good> bolt = Assets::Create<Booster>("Goods/Boosters/Bolt");
    // The folder name starts with "Goods" too, so a search that compared only the leading letters
    // would wrongly include this asset.
    Assets::Create<Good>("GoodsOfOld/Gems");
    const auto offer = LoadOffer(R"({"prices": [1, 2], "good": "Bolt"})");

    // The JSON gives just the last part of the path, "Bolt", and the reference resolves to the
    // asset in its subfolder, though that is of a derived class.
    EXPECT_EQ(offer->good, bolt);
    EXPECT_EQ(Assets::Get<Offer>(), offer);
    EXPECT_EQ(Assets::Find<Good>("Goods/Coins"), coins);
    // The result follows the order of creation; sorted by path, Boosters/Bolt would come before
    // Coins.
    EXPECT_THAT(Assets::FindAll<Good>("Goods"), ElementsAre(coins, bolt));
    // Coins exists, but as a plain Good, and the type asked for must fit as well as the name.
    EXPECT_THROW(Assets::Get<Booster>("Coins"), AssetException);
    EXPECT_THROW(Assets::Create<Good>("Goods/Coins"), AssetException);
}

TEST(Assets, ErrorsNameTheFileAndTheField)
{
    // The second of each pair is what the message must mention: an element with its index, an
    // unknown key, a name that resolves to nothing, or a missing required key. Broken JSON has no
    // field to name, and the empty string matches whatever the message says.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"prices": [1, "2"]})", "prices[1]"},
        {R"({"prices": [], "prise": 1})", "prise"},
        {R"({"prices": [], "good": "Absent"})", "good"},
        {"{}", "prices"},
        {"{", ""},
    };
    for (const bool ahead : {false, true})
    {
        for (const auto& [text, field] : cases)
        {
            const auto message = testing::AllOf(StartsWith("assets/offer.json: "), testing::HasSubstr(field));
            EXPECT_THAT([&] { LoadOffer(text, ahead); }, testing::ThrowsMessage<AssetException>(message)) << text;
        }
    }
    // A failed load registers nothing, which is why the path Offers/Starter can be used again in
    // each round and by the load at the end.
    EXPECT_FALSE(Assets::Find<Offer>());

    // A file that is missing says so in the same words, read ahead or not.
    std::string missing;
    try
    {
        AssetFiles::ReadText("absent.json");
    }
    catch (const AssetException& error)
    {
        missing = error.Message();
    }
    // Reading ahead does not throw here; the error is kept for the load that asks for the file.
    Assets::ReadAhead("absent.json");
    EXPECT_THAT([] { Assets::Load<Json>("absent.json"); }, testing::ThrowsMessage<AssetException>(missing));
    EXPECT_EQ(LoadOffer(R"({"prices": [3]})", true)->prices, std::vector{3});
}

struct Prices
{
    std::vector<int> prices;
    int discount = 0;

    void Fields(JsonFields& field)
    {
        field.Required("prices", prices);
        field("discount", discount);
    }
};

// How far the work has got before Load asks: not begun, parsed as JSON, or read into the record
// itself.
enum class Ahead
{
    No,
    Parsed,
    Read,
};

/// What loading the file gives, or the message of what it throws.
std::variant<Prices, std::string> LoadPrices(std::string_view text, Ahead ahead)
{
    AssetFiles::AddRoot(DataFolder::Path());
    DataFolder::Write("prices.json", text);
    if (ahead == Ahead::Parsed)
        Assets::ReadAhead("prices.json");
    if (ahead == Ahead::Read)
        Assets::ReadAhead<Prices>("prices.json");
    try
    {
        return Assets::Load<Prices>("prices.json");
    }
    catch (const AssetException& error)
    {
        return error.Message();
    }
}

TEST(Assets, ARecordReadOnAWorkerIsTheOneReadNow)
{
    for (const char* text : {R"({"prices": [1, 2], "discount": 3})", R"({"prices": [1, "2"]})", R"({"discount": 3})",
                             R"({"prices": [], "discont": 1})", "{"})
    {
        const auto now = LoadPrices(text, Ahead::No);
        for (const Ahead ahead : {Ahead::Parsed, Ahead::Read})
        {
            const auto other = LoadPrices(text, ahead);
            // Both must be a record or both a message. The test stops here otherwise, since
            // std::get below throws on the wrong alternative.
            ASSERT_EQ(other.index(), now.index()) << text;
            if (const auto* record = std::get_if<Prices>(&now))
            {
                EXPECT_EQ(std::get<Prices>(other).prices, record->prices);
                EXPECT_EQ(std::get<Prices>(other).discount, record->discount);
            }
            else
                EXPECT_EQ(std::get<std::string>(other), std::get<std::string>(now)) << text;
        }
    }
    // The last round read broken text ahead. This load must see the new text and not a leftover of
    // that one.
    EXPECT_EQ(std::get<Prices>(LoadPrices(R"({"prices": [3]})", Ahead::No)).prices, std::vector{3});

    // A file read ahead as another record is read anew for this one.
    DataFolder::Write("prices.json", R"({"prices": [4]})");
    Assets::ReadAhead<Json>("prices.json");
    EXPECT_EQ(Assets::Load<Prices>("prices.json").prices, std::vector{4});
    EXPECT_EQ(Assets::Load<Json>("prices.json"), Json::Parse(R"({"prices": [4]})"));
}

TEST(AssetLink, ReadsTheDeclaredClassWhoeverAsksFirst)
{
    AssetFiles::AddRoot(DataFolder::Path());
    // The link's name leaves out the config folder and the extension: "sales/flash" stands for
    // this file.
    DataFolder::Write("config/sales/flash.json", R"({"price": 3, "hours": 6})");
    DataFolder::Write("config/sales/early.json", R"({"price": 1})");
    const AssetLink<Sale> flash("sales/flash");
    flash.ReadAs<FlashSale>();
    // Declaring the same class again is allowed; only a different one is refused, as the Sale
    // further down shows.
    flash.ReadAs<FlashSale>();

    // A second link, which knows only the base class, is the first to read the file, and still the
    // object becomes a FlashSale.
    EXPECT_EQ(AssetLink<Sale>("sales/flash")->price, 3);
    const auto read = flash.As<FlashSale>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->hours, 6);
    EXPECT_THROW(flash.ReadAs<Sale>(), AssetException);

    // Declared too late, it would give two objects for one file.
    const AssetLink<Sale> early("sales/early");
    EXPECT_EQ(early->price, 1);
    EXPECT_THROW(early.ReadAs<FlashSale>(), AssetException);

    // A declared file that does not exist leaves the link empty, as an undeclared one.
    const AssetLink<Sale> absent("sales/absent");
    absent.ReadAs<FlashSale>();
    EXPECT_FALSE(absent);
}

}
}
