/*
 * Plays the feedback form and the rating dialog in a launched game and checks what reaches the
 * local server. The form tests share a fixture that opens the dialog over an empty scene; they
 * tick reasons, fill in boxes or pick pictures, submit, and then read the recorded requests by
 * path. Game time moves on through wait commands, so a result is checked after enough waiting. The
 * rating tests start a whole game instead, find one item and follow the stars either to the store
 * review or to a comment that goes to two paths of the server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "Classes/model/player/Settings.h"
#include "Classes/online/FeedbackHelper.h"
#include "desktop/host/BuildFolder.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "framework/AppHooks.h"
#include "framework/feedback/FeedbackDialog.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/util/Md5.h"
#include "server/LocalServer.h"
#include "tests/driver/Driver.h"
#include "tests/play/Game.h"
#include "tests/play/TextSizes.h"

namespace {

using namespace engine;
using nlohmann::json;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// Shared by both halves: a comment left in the rating dialog arrives here as well.
constexpr char kReportPath[] = "/api/v2/feedbackinsert";

// Reads in binary, so the bytes and their MD5 match what is uploaded. A file that cannot be opened
// gives an empty string, not an error.
std::string fileContent(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The launched game with the feedback form over an empty scene.
struct FeedbackFormTest : testing::Test {
    // The wait after replaceScene lets the empty scene take over before the form is shown on it. A
    // fatal assertion has no place in a constructor, so the first test checks that form is set.
    FeedbackFormTest() : driver({}) {
        run("wait 0");
        SpriteFrameCache::shared().addSheetFile("res/main.plist");
        Director::shared().replaceScene(makeAuto<Scene>());
        run("wait 0.1");
        form = qelvar::show<qelvar::FeedbackDialog>(FeedbackHelper::shared());
        run("wait 1");
    }

    // Hands back the answer unchecked; a caller that cares about failure has to look at "ok", as
    // tap does.
    json run(const std::string& command) { return driver.run(command); }
    server::LocalServer& server() { return *driver.localServer(); }
    std::vector<server::Request> requests(const std::string& path) { return server().requests(path); }

    // A failed ASSERT here leaves tap alone: the test is marked as failed but runs on.
    void tap(const std::string& what) { ASSERT_EQ(run("tap " + what)["ok"], true) << what; }
    // Writes into the box directly, without focus or typing. The box must exist in the form, since
    // the result of the search is used unchecked.
    void setText(const std::string& box, const std::string& text) {
        qelvar::findChildById<EditBox>(form, box)->setText(text);
    }
    // Ticks two reasons by the labels on screen, which differ from the names in the report:
    // "Something else" is sent as "Others". The address is typed through a focused box, the
    // content is set directly.
    void fill() {
        tap("Crash, freeze or bug");
        tap("Something else");
        tap("edit_email");
        run("type player.one@mail.example");
        setText("edit_content", "The lamp hides twice");
    }
    /// Each wait lets the transfers that are on their way finish first.
    void submit() {
        // The twenty short waits add up to 4 seconds of game time, enough steps for requests that
        // follow one another, such as token, upload and report.
        tap("btn_submit");
        for (int step = 0; step < 20; ++step) run("wait 0.2");
    }
    /// A copy of a picture of the game's in the app's own folder, handed over as the picker does.
    std::string pick(const std::string& asset, int code = 0) {
        // The counter gives each copy its own name, as copy_file fails on a target that exists.
        // The same asset can thus be picked twice.
        const std::string path =
            Files::shared().writablePath() + "picked-" + std::to_string(picked++) + ".png";
        std::filesystem::copy_file(desktop::buildFolder() + "assets/res/" + asset, path);
        // Dumping a JSON array quotes and escapes the path, giving for example
        // ["…/picked-0.png",0].
        run("native Zumbra_onImagePicked " + json::array({path, code}).dump());
        run("wait 0.1");
        return path;
    }
    size_t count(const std::string& what) { return run("find " + what)["nodes"].size(); }
    bool formIsUp() { return count("qelvar::FeedbackDialog") > 0; }
    // Needs at least one report on the server, as back() on an empty list is undefined; assert the
    // number of requests first.
    json lastReport() { return json::parse(requests(kReportPath).back().body); }

    tests::Driver driver;
    int picked = 0;
    // A borrowed pointer that nothing here resets when the dialog closes, so use it only while the
    // form is up.
    qelvar::FeedbackDialog* form = nullptr;
};

TEST_F(FeedbackFormTest, SendsTheTickedReasonsInASignedReport) {
    ASSERT_TRUE(form);
    EXPECT_EQ(count("qelvar::FeedbackItem"), 4u);
    fill();
    submit();

    ASSERT_THAT(requests(kReportPath), SizeIs(1));
    const json report = lastReport();
    // Both ticked reasons share one entry, in the order of ticking.
    EXPECT_EQ(report["option"],
              json::parse(R"([{"title": "1", "answer": ["Crash/Freeze/Bugs", "Others"]}])"));
    EXPECT_EQ(report["email"], "player.one@mail.example");
    EXPECT_EQ(report["content"][0]["answer"], json::array({"The lamp hides twice"}));
    EXPECT_EQ(report["language"], "EN");
    // The signature hashes the time as decimal digits followed directly by the key, so the time
    // has to be taken from the same report.
    EXPECT_EQ(report["signature"], md5(std::to_string(report["time"].get<int64_t>()) + qelvar::kMd5Key));
    EXPECT_TRUE(report["status"].get<std::string>().starts_with("userId:"));
    // Without pictures the field is left out altogether, not sent empty.
    EXPECT_FALSE(report.contains("url"));
    EXPECT_FALSE(formIsUp());
}

TEST_F(FeedbackFormTest, SendsNothingWithoutAReasonOrAnAddress) {
    setText("edit_email", "player@mail.example");
    // The address is good here, so the missing reason alone must stop the report. That nothing was
    // sent is covered by the first check in the loop below, because the server keeps its requests
    // for the whole test.
    submit();
    EXPECT_TRUE(formIsUp()) << "no reason is ticked";

    tap("Something else");
    // "@mail.example" has 13 bytes, which leaves 87 for the local part and makes exactly 100. The
    // last address in the loop puts one more "a" in front and so has 101.
    const std::string longLocal(100 - std::string("@mail.example").size(), 'a');
    for (const std::string& email : {std::string(), std::string("no-at-sign"), std::string("a@b."),
                                     std::string("two@@mail.example"), "a" + longLocal + "@mail.example"}) {
        setText("edit_email", email);
        submit();
        EXPECT_THAT(requests(kReportPath), IsEmpty()) << email;
    }
    // Only the address changes from the last refused attempt, so this pins the limit: 100 bytes
    // pass, 101 do not.
    setText("edit_email", longLocal + "@mail.example");
    submit();
    EXPECT_THAT(requests(kReportPath), SizeIs(1)) << "an address of 100 bytes is taken";
}

TEST_F(FeedbackFormTest, UploadsThePicturesAndListsThemInTheReport) {
    const std::string first = pick("img_guide_box.png");
    const std::string second = pick("img_guide_daily.png");
    const std::string third = pick("img_guide_event.png");
    // Neither this pick nor the next one, which comes with code 1, may add an item: the count
    // stays at three.
    pick("img_bonus_coin.png");
    pick("img_bonus_coin.png", 1);
    EXPECT_EQ(count("qelvar::PictureItem"), 3u) << "a fourth is one too many";
    // Read before submitting, because the picked copies are deleted once the report has gone
    // through.
    const std::string firstContent = fileContent(first);
    std::string urls;
    for (const std::string& path : {first, second, third}) {
        // Each address ends in the MD5 of the picture's content, and a semicolon joins them in the
        // order of picking. The report must keep that order to match.
        urls += (urls.empty() ? "" : ";") +
                ("https://files.harvex.example/files/feedback/" + md5(fileContent(path)));
    }

    fill();
    submit();

    // One token serves all three pictures, while preUpload and upload are called once for each.
    ASSERT_THAT(requests("/api/v1/token"), SizeIs(1));
    EXPECT_THAT(requests("/api/v1/preUpload"), SizeIs(3));
    const auto uploads = requests("/api/v1/upload");
    ASSERT_THAT(uploads, SizeIs(3));
    EXPECT_EQ(uploads[0].form.at("file").content, firstContent);
    EXPECT_EQ(uploads[0].form.at("access").content, "2\r\n");

    ASSERT_THAT(requests(kReportPath), SizeIs(1));
    EXPECT_EQ(lastReport()["url"], urls);
    EXPECT_FALSE(formIsUp());
    // The copies are checked a second after the form is seen to be gone, which leaves time for
    // their removal.
    run("wait 1");
    for (const std::string& path : {first, second, third})
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

TEST_F(FeedbackFormTest, AFailedReportKeepsTheFormAndItsUploads) {
    pick("img_guide_box.png");
    fill();
    // The fault answers one request with status 500 and is then used up, so the second submit
    // succeeds.
    server().addFault(kReportPath, {.status = 500, .times = 1});
    submit();
    EXPECT_TRUE(formIsUp());
    // A loading layer left behind would cover the form and keep the player from trying again.
    EXPECT_EQ(count("qelvar::exp::LoadingLayer"), 0u);
    EXPECT_EQ(count("qelvar::PictureItem"), 1u);

    submit();
    // Each attempt fetches a new token, but the finished upload is remembered. The report count
    // includes the one that failed.
    EXPECT_THAT(requests("/api/v1/token"), SizeIs(2));
    EXPECT_THAT(requests("/api/v1/upload"), SizeIs(1)) << "the picture is on the service already";
    EXPECT_THAT(requests(kReportPath), SizeIs(2));
    EXPECT_FALSE(formIsUp());
}

TEST_F(FeedbackFormTest, APictureThatCannotBeReadSendsNoReport) {
    const std::string kept = pick("img_guide_box.png");
    const std::string gone = pick("img_guide_daily.png");
    // Removed after picking, so the form still lists the picture and meets the missing file only
    // on submit.
    std::filesystem::remove(gone);
    fill();
    submit();

    EXPECT_THAT(requests("/api/v1/preUpload"), SizeIs(1)) << "only the picture that is still there";
    EXPECT_THAT(requests(kReportPath), IsEmpty());
    EXPECT_TRUE(formIsUp());
    EXPECT_EQ(count("qelvar::exp::LoadingLayer"), 0u);
    // Both items stay, and so does the readable copy, since files are given up only after a
    // successful report.
    EXPECT_EQ(count("qelvar::PictureItem"), 2u);
    EXPECT_TRUE(std::filesystem::exists(kept));
}

TEST_F(FeedbackFormTest, ALateReplyFindsTheFormGone) {
    fill();
    // The held reply stays open until release(), so the scene can be replaced in between. The
    // order matters: were the reply released first, the form would still be there to receive it.
    server().addFault(kReportPath, {.held = true});
    tap("btn_submit");
    run("wait 0.5");
    Director::shared().replaceScene(makeAuto<Scene>());
    run("wait 0.5");
    server().release();
    run("wait 1");
    EXPECT_FALSE(formIsUp());
}

TEST_F(FeedbackFormTest, InEveryLanguageEachReasonStaysInsideTheListAtNearlyItsEnglishSize) {
    // Lives outside the lambda, so that sizes measured in one language can be compared with those
    // of another.
    tests::SizeAgainstEnglish sizes;
    tests::inEveryLanguage([&] {
        // Closes the form of the previous round, at first the fixture's own, so that a new one is
        // built for the language at hand.
        form->dismiss();
        form = qelvar::show<qelvar::FeedbackDialog>(FeedbackHelper::shared());
        run("wait 1");
        const auto* list = qelvar::findChildById<ListView>(form, "list");
        ASSERT_TRUE(list);
        // World boxes put the list and its labels into the same coordinates. Only the left and
        // right edges are compared, as rows may lie above or below the visible part.
        const Rect room = list->worldBox();
        ASSERT_THAT(list->items(), SizeIs(4));
        for (size_t row = 0; row < list->items().size(); ++row) {
            const auto* reason = qelvar::findChildById<Label>(list->items()[row].get(), "label_text");
            ASSERT_TRUE(reason);
            const Rect box = reason->worldBox();
            EXPECT_GE(box.x, room.x) << reason->text();
            EXPECT_LE(box.maxX(), room.maxX()) << reason->text();
            // The row number names the same reason in each language, for example "reason 1",
            // whatever its text.
            sizes.check("reason " + std::to_string(row + 1), *reason);
        }
    });
}

// ---- The rating, which a classic game offers after so many finds in all

tests::GameStart rateAfterFirstFind() {
    // With an interval of 1 the offer comes after the first find. As a start command it is in
    // place before the first screen.
    return {.commands = {R"(java getStringConfig:rate_interval "1")"}};
}

TEST(RateUsTest, FiveStarsOpenTheStoreReview) {
    auto game = tests::Game::inFirstPicture(rateAfterFirstFind());
    game.findItems(1);
    game.waitFor("star_5");
    game.tap("star_5");
    game.wait(tests::Seconds(1));

    EXPECT_FALSE(game.sees("qelvar::RateUsDialog"));
    // Matches a call as a whole, so rateInApp must come with an empty argument list.
    EXPECT_THAT(game.calls(), Contains(json{{"java", "rateInApp"}, {"args", json::array()}}));
    EXPECT_TRUE(Settings::getBool(Settings::kRateUs, false));
    EXPECT_THAT(game.events("Rate_submit"), Contains(json{{"stars", 5}}));
    EXPECT_THAT(game.driver().localServer()->requests("/api/feedback"), IsEmpty());
}

TEST(RateUsTest, FewerStarsSendAComment) {
    auto game = tests::Game::inFirstPicture(rateAfterFirstFind());
    game.findItems(1);
    game.waitFor("star_4");
    // Four stars come first and are then changed to two. The title follows each choice, and the
    // comment must carry the last one, 2.
    game.tap("star_4");
    game.waitFor("Almost Perfect!");
    game.wait(tests::Seconds(1));
    game.tap("star_2");
    game.waitFor("We Are Sorry!");
    game.tap("editbox");
    game.run("type Too dark to see");
    game.tap("btn_submit");
    game.waitFor("btn_ok");
    game.wait(tests::Seconds(1));

    // One comment makes two requests: the short one holds stars and text, the report holds the
    // text with an empty list of reasons.
    server::LocalServer& server = *game.driver().localServer();
    const auto comments = server.requests("/api/feedback");
    ASSERT_THAT(comments, SizeIs(1));
    EXPECT_EQ(json::parse(comments[0].body), (json{{"star", 2}, {"content", "Too dark to see"}}));
    const auto reports = server.requests(kReportPath);
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(json::parse(reports[0].body)["content"][0]["answer"], json::array({"Too dark to see"}));
    EXPECT_EQ(json::parse(reports[0].body)["option"][0]["answer"], json::array());

    game.tap("btn_ok");
    game.waitUntilGone("qelvar::RateUsDialog");
    // The rating counts as given after a comment too, though the store review is not opened.
    EXPECT_TRUE(Settings::getBool(Settings::kRateUs, false));
    EXPECT_THAT(game.calls(), testing::Not(Contains(json{{"java", "rateInApp"}, {"args", json::array()}})));
}

}  // namespace
