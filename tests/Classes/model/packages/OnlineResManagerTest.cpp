/*
 * Takes a resource package through download, patching, failures and restarts against a test
 * server, and checks which version is current afterwards and which files remain. A test publishes
 * a version, calls update() to ask for it and to collect requests and notices, and then reads the
 * number inside the zip with current(). That number is independent of the build number in the
 * record, so the two can be told apart. A reply that should differ from the server's own has to be
 * queued before update().
 */
#include <nlohmann/json.hpp>

#include <filesystem>

#include "Classes/model/packages/OnlineResManager.h"
#include "Classes/model/packages/VerifiedFiles.h"
#include "engine/io/Files.h"
#include "framework/util/Md5.h"
#include "server/PatchWriter.h"
#include "tests/support/OnlineTest.h"

using namespace engine;
using server::Damage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr char kName[] = "challenge";
constexpr char kQueries[] = "/api/online_release/*";

OnlineResManager& manager() {
    return OnlineResManager::shared();
}

class OnlineResManagerTest : public tests::OnlineTest, OnlineResListener {
protected:
    /// Its entry "version" holds the number.
    std::string zip(int version) {
        const std::string entry(asText(qelvar::toMsgPack(version)));
        // zipOf() runs on each call, but try_emplace keeps the first result. A version thus has
        // the same bytes in its record, in the patches made from it and on the server.
        return _zips.try_emplace(version, zipOf({{"version", entry}})).first->second;
    }

    Json publish(int version) { return publishPackage(kName, version, zip(version)); }

    // Publishing also makes this version the server's newest, so a test that wants an update must
    // publish a higher one afterwards. The zip is stored under the MD5 of its address, beside the
    // meta file.
    void buildIn(int version) {
        const Json record = publish(version);
        writeAsset("online_res/challenge.meta", qelvar::toMsgPack(record));
        writeAsset("online_res/" + md5(opt(record, "resource", "")), zip(version));
    }

    /// Gives what was asked of the server.
    std::vector<std::string> update() {
        // Requests and notices are cleared first, so both describe this one update. The listener
        // is removed again at the end, before the fixture can go away.
        server.clearRequests();
        heard.clear();
        manager().addListener(this);
        manager().checkUpdate(kName);
        runFrames(5);
        manager().removeListener(this);
        std::vector<std::string> targets;
        for (const server::Request& request : server.requests()) targets.push_back(request.target);
        return targets;
    }

    // The reply serves one query, after which the server answers by itself again.
    void replyWith(const Json& reply) { server.addFault(kQueries, {.body = reply.dump(), .times = 1}); }

    /// What the current package's zip says.
    static Json current() {
        const ResourcePkg* package = manager().loadRes(kName);
        // A null value stands for no package, so comparing it with a number fails instead of
        // crashing.
        return package ? package->loadMsgpack("version") : Json();
    }

    std::vector<std::string> files() const { return Files::shared().list(releases); }

    const std::string releases = Files::shared().writablePath() + "online_release/";
    std::vector<int> heard;

private:
    // This is the build number of the record, not the number in the zip. They differ in the test
    // where a record is given build 7 around zip 2.
    void onResourceUpdated(ResourcePkg* package) override { heard.push_back(package->getDataVersion()); }

    std::map<int, std::string> _zips;
};

TEST_F(OnlineResManagerTest, APackageIsDownloadedThenPatchedThenRecoveredFromABadPatch) {
    EXPECT_EQ(manager().loadRes(kName), nullptr);
    publish(1);
    EXPECT_THAT(update(), ElementsAre("/api/online_release/challenge", server::packagePath(kName, 1)));
    EXPECT_EQ(current(), 1);
    // Once a package is there, the query names its build and asks for a patch. With nothing newer
    // no file is fetched and no listener is called.
    EXPECT_THAT(update(), ElementsAre("/api/online_release/challenge/patch?build=1"));
    EXPECT_THAT(heard, IsEmpty());

    publish(2);
    EXPECT_THAT(update(), ElementsAre(HasSubstr("build=1"), server::packagePatchPath(kName, 1, 2)));
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_EQ(current(), 2);

    const Json record = publish(3);
    // The garbled patch costs one more request: the whole package is fetched in its place within
    // the same update.
    server.addFault("/patches/*", {.damage = Damage::Garbled});
    EXPECT_THAT(update(), ElementsAre(HasSubstr("build=2"), server::packagePatchPath(kName, 2, 3),
                                      server::packagePath(kName, 3)));
    EXPECT_THAT(heard, ElementsAre(3, 3));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Corrupt patch")));

    restartEngine();
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(qelvar::parseMsgPackFile(releases + "challenge.meta"), record);
    // Only the meta file and the newest zip are left, so the zips of versions 1 and 2 and the
    // temporary files are gone.
    EXPECT_THAT(files(), testing::UnorderedElementsAre(releases + md5(opt(record, "resource", "")),
                                                       releases + "challenge.meta"));
}

TEST_F(OnlineResManagerTest, TheBuiltInVersionHoldsUnlessADownloadIsNewerAndWhole) {
    buildIn(1);
    EXPECT_EQ(current(), 1);
    publish(2);
    // The built-in copy serves as the old data for the patch, so no full download is needed.
    EXPECT_THAT(update(), ElementsAre(HasSubstr("build=1"), server::packagePatchPath(kName, 1, 2)));
    restartEngine();
    EXPECT_EQ(current(), 2);
    const std::string downloaded = manager().loadRes(kName)->getDataFile();

    // At equal versions the built-in copy wins over the downloaded one.
    buildIn(2);
    restartEngine();
    EXPECT_TRUE(manager().loadRes(kName)->isBuiltin());

    buildIn(1);
    // The download is still newer than built-in version 1, but it is no longer whole, so the
    // built-in one is used.
    std::filesystem::resize_file(downloaded, 10);
    restartEngine();
    EXPECT_EQ(current(), 1);
}

TEST_F(OnlineResManagerTest, TheGoodCopyOutlivesBadRepliesBadFilesAndAFullDisk) {
    publish(1);
    update();
    const std::vector<std::string> before = files();
    Json record = publish(2);

    // A bare number, a record that is a number and a version that is a list: each ends after the
    // query, with no file asked for.
    for (const Json& reply : {Json(7), Json{{kName, 5}}, Json{{"payload", {{"lastestVersion", {1, 2}}}}}}) {
        replyWith(reply);
        EXPECT_THAT(update(), SizeIs(1)) << reply;
    }

    server.addFault("/files/*", {.damage = Damage::Garbled, .times = 1});
    replyWith({{kName, record}});
    update();
    // A notice does not prove that the file was accepted: 2 is heard here, while version 1 remains
    // current.
    EXPECT_THAT(heard, ElementsAre(2));

    // Each write to /dev/full fails for lack of space. The link sits at the temporary name of the
    // download, so the request succeeds and only saving it fails.
    std::filesystem::create_symlink("/dev/full",
                                    candidatePath(releases + md5(opt(record, "resource", ""))) + ".tmp");
    replyWith({{kName, record}});
    EXPECT_THAT(update(), SizeIs(2));
    EXPECT_THAT(heard, IsEmpty());

    EXPECT_EQ(current(), 1);
    // The folder is as before, so the failed attempts leave no partial or temporary file behind.
    EXPECT_EQ(files(), before);
}

TEST_F(OnlineResManagerTest, ANewVersionMayKeepTheOldAddress) {
    const Json url = publish(1)["resource"];
    update();
    Json record = publish(2);
    // The file name comes from the address, so versions 1 and 2 now want the same file. The old
    // zip may be replaced only once the new one has proved good.
    record["resource"] = url;
    record["build"] = 7;
    const auto offerPatch = [&](const std::string& result) {
        const std::string patch = publishFile("/files/patch", server::makePatch(zip(1), result));
        replyWith({{"payload", {{"lastestVersion", record}, {"patch", {{"resource", patch}}}}}});
    };

    // The patch applies but its result does not fit the record, and the full download is garbled
    // as well. That makes three requests: the query, the patch and the package.
    offerPatch("wrong");
    server.addFault(server::packagePath(kName, 1), {.damage = Damage::Garbled});
    EXPECT_THAT(update(), SizeIs(3));
    EXPECT_EQ(current(), 1);

    offerPatch(zip(2));
    EXPECT_THAT(update(), SizeIs(2));
    // 7 is the build in the record, and the 2 below is read from the patched zip.
    EXPECT_THAT(heard, ElementsAre(7));
    EXPECT_EQ(current(), 2);
}

TEST_F(OnlineResManagerTest, APatchWithNothingToPatchLeadsToOneFullDownload) {
    const std::string patch = publishFile("/files/patch", server::makePatch(zip(1), zip(2)));
    const Json reply = {{"payload", {{"lastestVersion", publish(2)}, {"patch", {{"resource", patch}}}}}};
    server.addFault(kQueries, {.body = reply.dump()});
    // Two checks in a row with nothing installed share their work. The two file requests are the
    // patch and then the whole package.
    manager().checkUpdate(kName);
    manager().checkUpdate(kName);
    runFrames(5);
    EXPECT_EQ(current(), 2);
    EXPECT_THAT(server.requests("/files/*"), SizeIs(2));
}

TEST_F(OnlineResManagerTest, TheOldZipStaysWhenTheMetaFileCannotBeWritten) {
    publish(1);
    update();
    const std::string meta = manager().getMetaFile(kName);
    std::filesystem::rename(meta, meta + ".aside");
    // A folder in place of the meta file makes writing it fail. Version 2 is still used until the
    // restart, but nothing on disk points to it.
    std::filesystem::create_directory(meta);
    publish(2);
    update();
    EXPECT_EQ(current(), 2);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Cannot write")));

    std::filesystem::remove(meta);
    std::filesystem::rename(meta + ".aside", meta);
    restartEngine();
    // The old meta file still names the zip of version 1, so that zip must not be deleted before a
    // new meta file is written.
    EXPECT_EQ(current(), 1);
}

TEST_F(OnlineResManagerTest, NoNameLeadsOutOfTheFolder) {
    // The manager is created before the write, as a path through "online_release/.." resolves only
    // if that folder exists.
    manager();
    Files::shared().write(releases + "../outside.meta", qelvar::toMsgPack(publish(1)));
    // A real meta file lies at that place, so null does not come from its absence. The update
    // check below sends no request for the name either.
    EXPECT_EQ(manager().loadRes("../outside"), nullptr);
    manager().checkUpdate("../outside");
    runFrames(2);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(OnlineResManagerTest, RequestsForAFileShareADownloadAndMayAskAgain) {
    // The 7 is the length of "content".
    const OnlineFile file{publishFile("/files/pack", "content"), qelvar::computeMD5("content"), 7};
    const std::string packs = Files::shared().writablePath() + "packs/";
    Files::shared().createFolder(packs + "inner");
    Files::shared().write(packs + "a", asBytes("old"));
    server.addFault("/files/pack", {.status = 500, .times = 1});
    server.addFault("/files/pack", {.damage = Damage::Garbled, .times = 1});

    std::vector<std::string> results;
    const auto note = [&](bool ok) {
        results.push_back((ok ? "ok " : "failed ") + Files::shared().readText(packs + "a").value_or(""));
    };
    // The callback asks again from within its own failure. It refers to itself by reference, so it
    // has to live until the frames below have run.
    const OnlineResManager::Callback insist = [&](bool ok) {
        note(ok);
        if (!ok) manager().downloadFile(file, packs + "a", insist);
    };
    manager().downloadFile(file, packs + "a", insist);
    manager().downloadFile(file, packs + "b", note);
    runFrames(5);
    // The first download fails for both callers, which gives two entries. Only the one for "a"
    // tries again: the garbled second answer adds the third entry and the good one the last, so
    // three requests serve four results. The old content stays until then, and "b" is never
    // created.
    EXPECT_THAT(results, ElementsAre("failed old", "failed old", "failed old", "ok content"));
    EXPECT_THAT(server.requests(), SizeIs(3));
    EXPECT_THAT(Files::shared().list(packs), ElementsAre(packs + "a", packs + "inner/"));

    removeDirectoryRecursively(packs);
    EXPECT_FALSE(Files::shared().isFolder(packs));
}

}  // namespace
