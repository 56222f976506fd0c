/*
 * Tests the player card, its friend, clan and chat buttons, and the avatar pictures against a
 * backend whose replies can be held, failed or counted through `link`. UserCard signs in Bo and
 * then Ann; UrlAvatars adds a loopback HTTP server, a temporary store and settings that draw
 * pictures from addresses; UrlAvatarReply pairs those settings with scripted replies. The usual
 * flow opens a card or drawer, settles the calls, runs frames and reads texts, active buttons or
 * sprites. Tests about late answers hold the first reply, ask for another player, then release it
 * and check that the screen stays as it was.
 */
#include <gmock/gmock.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <istream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/scene/template.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/value_controls.h"
#include "services/http/image_download.h"
#include "support/backend_fixture.h"
#include "support/row_look.h"
#include "support/scripted_backend.h"
#include "support/temporary_folder.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/records/common/function_utils.h"
#include "vorn/core/records/profile/profile_entity.h"
#include "vorn/core/storage/cache_utils.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/friends/friends_window.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::ElementsAre;

const engine::TemplateProvider scenes("UserCardScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

/// A red picture of 2 by 2 pixels.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
    "\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf"
    "\xc0\x00\x44\x0c\x10\x0a\x00\x1f\xee\x03\xfd\x8b\x5f\x14\xd4\x00\x00\x00\x00\x49\x45\x4e\x44"
    "\xae\x42\x60\x82",
    73);
/// A blue one of the same size.
const std::string kBluePng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
    "\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x0f\x49\x44\x41\x54\x78\xda\x63\x60\x60"
    "\xf8\x0f\x46\x60\x0a\x00\x17\xf6\x03\xfd\xc7\x90\x8b\xb4\x00\x00\x00\x00\x49\x45\x4e\x44\xae"
    "\x42\x60\x82",
    72);

/// Answers every GET on loopback with the body kept for its path, and counts the requests. The
/// answers to a held path wait for Release.
class PictureHost {
public:
    // Port 0 lets the system pick a free port. The acceptor already listens once it is
    // constructed, so a request sent before the thread reaches accept waits in the queue instead
    // of failing.
    PictureHost() : acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0})
    {
        // Started in the body, when all members exist, since the loop uses them at once.
        thread = std::thread([this] { Serve(); });
    }

    ~PictureHost()
    {
        // The flag is set before the connection is made: the thread sits in accept, the connection
        // wakes it, and it must then find the flag set. Without that connection join could wait
        // forever.
        stopping = true;
        boost::system::error_code ignored;
        boost::asio::ip::tcp::socket wake(io);
        wake.connect(acceptor.local_endpoint(), ignored);
        thread.join();
    }

    std::string Serve(const std::string& path, std::string body)
    {
        const std::lock_guard lock(mutex);
        bodies[path] = std::move(body);
        return "http://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + path;
    }

    int Hits(const std::string& path)
    {
        const std::lock_guard lock(mutex);
        return hits[path];
    }

    void Hold(const std::string& path)
    {
        const std::lock_guard lock(mutex);
        // Takes effect for requests that arrive from now on, so it has to come before a drawer is
        // given the address.
        held.insert(path);
    }

    /// Answers the held requests, and holds no more.
    void Release()
    {
        const std::lock_guard lock(mutex);
        // Clearing `held` and answering `waiting` under one lock means that a request either is in
        // the list before this point or is answered directly after it; none is left behind.
        held.clear();
        for (auto& [socket, body] : waiting) {
            Answer(socket, body);
        }
        waiting.clear();
    }

private:
    void Serve()
    {
        while (!stopping) {
            boost::system::error_code failed;
            boost::asio::ip::tcp::socket socket(io);
            acceptor.accept(socket, failed);
            // A failed accept is tried again; once `stopping` is set, the loop condition ends the
            // thread.
            if (failed || stopping) continue;
            boost::asio::streambuf request;
            boost::asio::read_until(socket, request, "\r\n\r\n", failed);
            // Only the first two words matter: from `GET /bo.png HTTP/1.1` the path becomes
            // /bo.png, and the headers are ignored.
            std::istream lines(&request);
            std::string method, path;
            lines >> method >> path;
            // Taken after the blocking read, so a slow client does not keep the test's thread out
            // of Hits or Release. The hit is counted before the answer goes out, so a test that
            // sees it must still wait for the picture.
            const std::lock_guard lock(mutex);
            ++hits[path];
            if (held.contains(path)) {
                // Moving the socket into the list keeps the connection open after this pass of the
                // loop. The body is copied now, so a later Serve for the path does not change this
                // answer.
                waiting.emplace_back(std::move(socket), bodies[path]);
                continue;
            }
            Answer(socket, bodies[path]);
        }
    }

    // Errors are collected and dropped, because the client may have gone by the time a held answer
    // is written, and an exception on the server thread would end the program.
    static void Answer(boost::asio::ip::tcp::socket& socket, const std::string& body)
    {
        boost::system::error_code failed;
        const std::string reply = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\n\r\n" + body;
        boost::asio::write(socket, boost::asio::buffer(reply), failed);
        socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, failed);
    }

    // Comes before the acceptor and the waiting sockets, which use it and so must be destroyed
    // first.
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor;
    std::atomic<bool> stopping = false;
    // Guards hits, bodies, held and waiting, which the test's thread and the server thread share;
    // `stopping` is atomic since it is read without the lock.
    std::mutex mutex;
    std::map<std::string, int> hits;
    std::map<std::string, std::string> bodies;
    std::set<std::string> held;
    std::vector<std::pair<boost::asio::ip::tcp::socket, std::string>> waiting;
    std::thread thread;
};

/// Ann looks at Bo's card.
class UserCard : public support::BackendTest {
protected:
    void SetUp() override { LoadScene("UserCardScenes/Plain"); }

    // Looked up afresh on each call, so it is empty until a card has been shown.
    engine::Object Card() const { return UIView::GetInstance(templates.UserInfoForm); }
    std::string TextOf(std::string_view name) const
    {
        return Card().Find(name).Get<std::string>("text");
    }

    void OpenBo()
    {
        PopupViewer().ShowUserInfo(bo);
        Settle();
        RunFrames();
        ASSERT_TRUE(Card() && Card().ActiveSelf());
    }

    /// The friend and clan buttons that the card shows, by id.
    std::vector<std::string> Buttons() const
    {
        std::vector<std::string> shown;
        for (const char* id : {"addToFriendBtn", "removeFriendBtn", "declineFriendBtn",
                               "messageBtn", "inviteToClanBtn", "viewClanBtn"}) {
            if (Card().Find(id).ActiveSelf()) shown.emplace_back(id);
        }
        return shown;
    }

    /// Makes the two friends, and signs in as Ann again.
    void Befriend(const std::string& asker, const std::string& answerer)
    {
        // Requests go out as whoever is signed in: this first sign-in only fetches the ID the
        // asker needs, the second makes the asker current, and the third lets the answerer accept.
        const std::string answererID = SignInAs(answerer);
        const std::string askerID = SignInAs(asker);
        SUCCEEDS(friends.SendFriendsRequest(answererID, done));
        SignInAs(answerer);
        SUCCEEDS(friends.AcceptFriend(askerID, done));
        SignInAs("ann");
    }

    /// A picture as the rows draw it, alone on the stage.
    engine::Ref<AvatarDrawer> MakeDrawer()
    {
        return Instantiate(R"(import QtQuick; import "vorn/profile"; PlayerAvatar {})")
            .GetComponent<AvatarDrawer>();
    }
    static std::string PictureOf(const engine::Ref<AvatarDrawer>& drawer)
    {
        return drawer->Self().Find("picture").As<ui::Image>().GetSprite();
    }

    IFriends& friends = VornModule::Get<VornFriendsModule>();
    IClan& clan = VornModule::Get<VornClanModule>();
    const PopupTemplates& templates = VornScriptable::Get<PopupTemplates>();
    // Members are initialised in the order they are declared, so Ann is signed in last and the
    // tests start as her.
    const std::string bo = SignInAs("bo");
    const std::string ann = SignInAs("ann");
};

TEST_F(UserCard, ARacerWithoutAClanShowsTheirLevelAndNoClanButtons)
{
    OpenBo();
    EXPECT_FALSE(TextOf("displayName").empty());
    // Together with the next check this demands something in front of the word, as in `3 Level`;
    // an empty level would leave just the ending.
    EXPECT_THAT(TextOf("level"), testing::EndsWith(" Level"));
    EXPECT_NE(TextOf("level"), " Level");
    EXPECT_FALSE(TextOf("exp").empty());
    EXPECT_EQ(TextOf("clan"), "Not Exist");
    EXPECT_THAT(Buttons(), ElementsAre("addToFriendBtn", "messageBtn"));
}

TEST_F(UserCard, TheFriendButtonFollowsTheFriendshipEitherWay)
{
    OpenBo();
    Tap("Add friend");
    Settle();
    RunFrames();
    // Asked and waiting for Bo: no friend action is left.
    EXPECT_THAT(Buttons(), ElementsAre("messageBtn"));

    SignInAs("bo");
    PopupViewer().ShowUserInfo(ann);
    Settle();
    RunFrames();
    // Bo is the one asked, so his view of the same request offers the refusal; once he has
    // declined, the card is back to offering a new request.
    EXPECT_THAT(Buttons(), ElementsAre("declineFriendBtn", "messageBtn"));
    Tap("Decline");
    Settle();
    RunFrames();
    EXPECT_THAT(Buttons(), ElementsAre("addToFriendBtn", "messageBtn"));
}

TEST_F(UserCard, AClanMemberInvitesAndAnyoneMayOpenAnothersClan)
{
    SUCCEEDS(clan.CreateClan({"Night Owls", "We race late"}, done));
    OpenBo();
    EXPECT_THAT(Buttons(), ElementsAre("addToFriendBtn", "messageBtn", "inviteToClanBtn"));
    Tap("inviteToClanButton");
    Settle();
    RunFrames();
    EXPECT_TRUE(Shows("Invite sent. Waiting for accept"));
    // Closes the message but not the card, whose button is tapped again below.
    TapKey("Escape");

    link->FailNext("InviteToClan");
    Tap("inviteToClanButton");
    Settle();
    RunFrames();
    EXPECT_TRUE(Shows("Error"));
    TapKey("Escape");

    // Bo, in no clan, sees Ann's and may open it, but has none to invite her to.
    SignInAs("bo");
    PopupViewer().ShowUserInfo(ann);
    Settle();
    RunFrames();
    EXPECT_EQ(TextOf("clan"), "Night Owls");
    EXPECT_THAT(Buttons(), ElementsAre("addToFriendBtn", "messageBtn", "viewClanBtn"));
}

TEST_F(UserCard, AMessageOpensThePrivateChatWithTheRacer)
{
    OpenBo();
    Tap("messageButton");
    Settle();
    RunFrames();
    const TemplatePath& window = VornScriptable::Get<ChatTemplates>().SimpleChatView;
    const engine::Object chat = UIView::GetInstance(window);
    ASSERT_TRUE(chat && chat.ActiveSelf());
    chat.Find("messageInput").As<ui::Input>().SetText("Race at nine?");
    Tap("sendMessage");
    Settle();
    RunUntil("the sent message", [&] { return Shows("Race at nine?"); });

    // Read from Bo's side, the message must have reached the backend and not just Ann's own
    // window.
    SignInAs("bo");
    const auto dialogs = RESULT_OF(VornGetDialogListResult,
                                   VornModule::Get<VornChatModule>().GetProfileDialogList(done));
    ASSERT_EQ(dialogs.DialogList.size(), 1u);
    ASSERT_TRUE(dialogs.DialogList[0].LastMessage);
    EXPECT_EQ(dialogs.DialogList[0].LastMessage->ContentRawData, "Race at nine?");
}

TEST_F(UserCard, ACardKeepsToThePlayerAskedForLastHoweverLateTheFirstPlayersRepliesCome)
{
    // Cy is a friend of Ann's and of Dee's; Dee is not Ann's.
    const std::string dee = SignInAs("dee");
    const std::string cy = SignInAs("cy");
    // Must come while Cy is signed in, because Befriend changes the current player.
    SUCCEEDS(profile.UpdateDisplayName("Cy", done));
    Befriend("ann", "cy");
    Befriend("dee", "cy");
    const auto shared = [this] {
        return std::ranges::count_if(Card().GetComponentsInChildren<SharedFriendUI>(),
                                     [](const auto& row) { return row->Self().ActiveSelf(); });
    };
    const auto open = [this](const std::string& id) {
        PopupViewer().ShowUserInfo(id);
        Settle();
        RunFrames();
    };

    // Bo's profile comes after Cy's has been drawn.
    link->HoldNext("GetProfileDetail");
    // No Settle here: Bo's request is the one held, and Cy is asked for while it is still open.
    PopupViewer().ShowUserInfo(bo);
    open(cy);
    ASSERT_EQ(TextOf("displayName"), "Cy");
    ReleaseReplies();
    RunFrames();
    EXPECT_EQ(TextOf("displayName"), "Cy");
    EXPECT_THAT(Buttons(), ElementsAre("removeFriendBtn", "messageBtn"));

    // Dee's friendship, and the friends Ann shares with Dee, come after Cy's card is drawn.
    TapKey("Escape");
    // Dee is not Ann's friend but shares Cy with her, so a late answer drawn by mistake would
    // bring addToFriendBtn and one shared row onto Cy's card.
    link->HoldNext("CheckFriendship");
    link->HoldNext("GetSharedFriends");
    open(dee);
    open(cy);
    ASSERT_EQ(shared(), 0);
    ReleaseReplies();
    RunFrames();
    EXPECT_THAT(Buttons(), ElementsAre("removeFriendBtn", "messageBtn")) << "not Dee's";
    EXPECT_EQ(shared(), 0) << "Cy shares no friend with Ann; Dee shares Cy";
}

TEST_F(UserCard, AClosedCardShowsNothingOfTheAnswersThatCameTooLate)
{
    SUCCEEDS(clan.CreateClan({"Night Owls", "We race late"}, done));
    OpenBo();
    link->HoldNext("InviteToClan");
    Tap("inviteToClanButton");
    // Lets the invitation go out before the card closes, so that its held answer is what comes
    // late.
    Settle();
    TapKey("Escape");
    ReleaseReplies();
    RunFrames();
    EXPECT_FALSE(Shows("Invite sent. Waiting for accept"));
    EXPECT_FALSE(Card().ActiveSelf());
}

TEST_F(UserCard, AnAvatarReadForAPlayerNoLongerShownDrawsNothing)
{
    SUCCEEDS(profile.UpdateAvatarID("1", done));
    const std::string second = VornScriptable::Get<AvatarIcons>().GetSprite("2");
    // An empty sprite could match a picture never drawn, and the last check would then prove
    // nothing.
    ASSERT_FALSE(second.empty());
    const auto drawer = MakeDrawer();
    link->HoldNext("GetProfileAvatarID");
    drawer->LoadProfileAvatar(ann);
    Settle();
    // With the avatar passed in, the drawer draws at once. Ann's reply, released next, carries
    // avatar 1 and must not replace it.
    drawer->LoadProfileAvatar(bo, AvatarInfo{.AvatarID = "2"});
    ReleaseReplies();
    RunFrames();
    EXPECT_EQ(PictureOf(drawer), second);
}

TEST_F(UserCard, ASpriteAvatarFallsBackToTheDefaultAndOpensTheCardOnlyOnceClickable)
{
    const engine::Object holder = Instantiate(R"(import QtQuick; import "vorn/profile"
        PlayerAvatar { objectName: "boAvatar"; clickable: true })");
    const auto drawer = holder.GetComponent<AvatarDrawer>();
    const ui::Image picture = holder.Find("picture").As<ui::Image>();
    const std::string fallback = VornScriptable::Get<ProfileConfigData>().DefaultAvatar;
    const std::string first = VornScriptable::Get<AvatarIcons>().GetSprite("1");
    ASSERT_FALSE(first.empty());

    drawer->LoadProfileAvatar(bo, AvatarInfo{.AvatarID = "1"});
    EXPECT_EQ(picture.GetSprite(), first);
    drawer->LoadProfileAvatar(bo, AvatarInfo{.AvatarID = "no such avatar"});
    EXPECT_EQ(picture.GetSprite(), fallback);
    drawer->LoadProfileAvatar(bo, std::nullopt);
    EXPECT_EQ(picture.GetSprite(), fallback);
    SUCCEEDS(profile.UpdateAvatarID("1", done));
    // Puts the default back first, so that avatar 1 can only come from the read of Ann's profile.
    drawer->LoadProfileAvatar(bo, AvatarInfo{.AvatarID = "no such avatar"});
    drawer->LoadProfileAvatar(ann);
    Settle();
    EXPECT_EQ(picture.GetSprite(), first);

    drawer->DrawOnlineStatus(std::nullopt);
    EXPECT_TRUE(holder.Find("dot").ActiveSelf());
    EXPECT_EQ(holder.Find("dot").As<ui::Image>().GetColor(), (base::Color{1, 0, 0, 1}));
    drawer->DrawOnlineStatus(OnlineStatusData{.IsOnline = true});
    EXPECT_EQ(holder.Find("dot").As<ui::Image>().GetColor(), (base::Color{0, 1, 0, 1}));

    // A tap that opens the card asks for the profile again, so an unchanged count means the tap
    // did nothing.
    const auto loads = link->Sent("GetProfileDetail").size();
    Tap("boAvatar");
    Settle();
    EXPECT_EQ(link->Sent("GetProfileDetail").size(), loads);
    drawer->SetClickable(bo);
    // Switching the object off drops the player set by SetClickable, so it has to be set again
    // before a tap opens the card.
    holder.SetActive(false);
    holder.SetActive(true);
    Tap("boAvatar");
    Settle();
    EXPECT_EQ(link->Sent("GetProfileDetail").size(), loads);
    drawer->SetClickable(bo);
    Tap("boAvatar");
    Settle();
    RunFrames();
    EXPECT_TRUE(Card() && Card().ActiveSelf());
}

/// Draws the avatars made meanwhile from picture addresses, kept on the device.
class UrlMode {
public:
    UrlMode() : saved(Config())
    {
        Config().AvatarDisplay = AvatarDisplayOptions::LOAD_AVATAR_URL;
        Config().UseCacheForAvatars = true;
    }
    ~UrlMode()
    {
        // The settings are shared and outlast the test, so they go back whole. The switch for
        // private hosts is set again too, as one test turns it off.
        Config() = saved;
        services::AllowPicturesFromPrivateHosts(true);
    }

    /// The drawers read the settings when they are made; only these tests change them.
    static ProfileConfigData& Config()
    {
        // Get hands out the shared settings as const; the cast allows writing to the very object
        // the drawers read.
        return const_cast<ProfileConfigData&>(VornScriptable::Get<ProfileConfigData>());
    }

private:
    ProfileConfigData saved;
};

class UrlAvatars : public UserCard {
protected:
    static ProfileConfigData& Config() { return UrlMode::Config(); }

    std::string Picture() const { return Card().Find("picture").As<ui::Image>().GetSprite(); }

    void SetBosPicture(const std::string& url)
    {
        // The address is stored for whoever is signed in, hence the change to Bo and back.
        SignInAs("bo");
        SUCCEEDS(profile.UpdateAvatarUrl(url, done));
        SignInAs("ann");
    }

    /// Downloads take real time, which the stepped frames hardly pass.
    void AwaitDownload(std::string_view what, const std::function<bool()>& condition)
    {
        RunUntil(what, [&] {
            if (condition()) return true;
            // A real pause of 5 ms for the download, taken only while the condition fails.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return false;
        });
    }

    // The order of these members matters: the settings change before SetUp or a test makes a
    // drawer, and on the way out the host stops first, then the storage goes, then its folder, and
    // the settings come back last.
    UrlMode urlMode;
    support::TemporaryFolder folder;
    const std::unique_ptr<engine::Storage> files = *engine::Storage::Open(folder.Path());
    PictureHost host;
};

TEST_F(UrlAvatars, ADownloadIsKeptByAddressAndProfileAndNotFetchedAgain)
{
    const std::string url = host.Serve("/bo.png", kPng);
    SetBosPicture(url);
    OpenBo();
    RunUntil("Bo's picture", [&] { return CacheUtils::IsInCache(url); });
    RunFrames();
    EXPECT_EQ(host.Hits("/bo.png"), 1);
    // The same picture is kept under two keys, the address and the player's ID; the second card
    // below draws it by the ID.
    EXPECT_EQ(CacheUtils::Get(url), CacheUtils::Get(bo));
    EXPECT_EQ(Picture(), CacheUtils::GetTexture(url));
    EXPECT_NE(Picture(), Config().DefaultAvatar);

    // The next card shows the kept picture at once and finds the address kept too.
    TapKey("Escape");
    PopupViewer().ShowUserInfo(bo);
    Settle();
    RunFrames(10);
    EXPECT_EQ(Picture(), CacheUtils::GetTexture(bo));
    EXPECT_EQ(host.Hits("/bo.png"), 1);
}

TEST_F(UrlAvatars, APictureOnThisMachineIsNotFetched)
{
    const std::string url = host.Serve("/bo.png", kPng);
    services::AllowPicturesFromPrivateHosts(false);
    SetBosPicture(url);
    OpenBo();
    // Longer than a download from loopback takes.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
         std::chrono::steady_clock::now() < end;) {
        // A request that must not happen cannot be waited for, so the test runs frames for a full
        // second and then counts.
        RunFrames(1);
    }
    EXPECT_EQ(host.Hits("/bo.png"), 0);
    EXPECT_EQ(Picture(), Config().DefaultAvatar);
}

TEST_F(UrlAvatars, WhatIsNotAPictureShowsTheDefaultAndIsNotKept)
{
    const std::string url = host.Serve("/bo.png", "<html>not a picture</html>");
    SetBosPicture(url);
    OpenBo();
    RunUntil("the download", [&] { return host.Hits("/bo.png") == 1; });
    // The host counts the request before it answers, so these frames let the reply arrive and be
    // turned down.
    RunFrames(10);
    EXPECT_EQ(Picture(), Config().DefaultAvatar);
    EXPECT_FALSE(CacheUtils::IsInCache(url));
    EXPECT_FALSE(CacheUtils::IsInCache(bo));
}

TEST_F(UrlAvatars, ADrawerShowsOnlyThePictureOfThePlayerItWasGivenLast)
{
    const std::string annUrl = host.Serve("/ann.png", kBluePng);
    const std::string boUrl = host.Serve("/bo.png", kPng);
    const std::string cyUrl = host.Serve("/cy.png", kBluePng);
    const auto drawer = MakeDrawer();
    drawer->LoadProfileAvatar("ann", AvatarInfo{.AvatarURL = annUrl});
    AwaitDownload("Ann's picture",
                  [&] { return PictureOf(drawer) == CacheUtils::GetTexture(annUrl); });

    // A row drawn again for Bo shows his own picture, or the default until it comes.
    host.Hold("/bo.png");
    drawer->LoadProfileAvatar("bo", AvatarInfo{.AvatarURL = boUrl});
    // Ann's picture must be gone at once, not when Bo's arrives.
    EXPECT_EQ(PictureOf(drawer), Config().DefaultAvatar);
    // Waits until Bo's request has reached the host, so it is truly under way when the drawer goes
    // to Cy.
    AwaitDownload("Bo's download", [&] { return host.Hits("/bo.png") == 1; });

    // Drawn for Cy meanwhile: Bo's picture, when it comes, is only kept.
    drawer->LoadProfileAvatar("cy", AvatarInfo{.AvatarURL = cyUrl});
    AwaitDownload("Cy's picture", [&] { return CacheUtils::IsInCache(cyUrl); });
    host.Release();
    AwaitDownload("Bo's picture kept", [&] { return CacheUtils::IsInCache("bo"); });
    RunFrames(3);
    EXPECT_EQ(PictureOf(drawer), CacheUtils::GetTexture("cy"));
    EXPECT_EQ(CacheUtils::Get(boUrl), CacheUtils::Get("bo"));

    // Ann, kept, shows at once; so does a read of Bo's profile that comes after her.
    SetBosPicture(boUrl);
    link->HoldNext("GetProfileDetail");
    drawer->LoadProfileAvatar(bo);
    drawer->LoadProfileAvatar("ann", AvatarInfo{.AvatarURL = annUrl});
    // Read before any frame runs: a kept picture is drawn within the call.
    EXPECT_EQ(PictureOf(drawer), CacheUtils::GetTexture("ann"));
    Settle();
    ReleaseReplies();
    RunFrames(3);
    EXPECT_EQ(PictureOf(drawer), CacheUtils::GetTexture("ann"));
}

TEST_F(UrlAvatars, APooledFriendRowDrawsTheNextPlayerAsANewRowWould)
{
    const std::string annUrl = host.Serve("/ann.png", kBluePng);
    // Keeps Bo's picture from arriving during the loop, so the rows are compared as they look
    // while waiting for it. Ann's, saved under her ID below, is there for a pooled row to carry
    // over by mistake.
    host.Hold("/bo.png");
    CacheUtils::Save(ann, kBluePng);
    ProfileEntity first{.ProfileID = ann, .DisplayName = "Ann"};
    first.Avatar = AvatarInfo{.AvatarURL = annUrl};
    ProfileEntity second{.ProfileID = bo, .DisplayName = "Bo"};
    second.Avatar = AvatarInfo{.AvatarURL = host.Serve("/bo.png", kPng)};
    const FriendsTemplates& rows = VornScriptable::Get<FriendsTemplates>();
    for (const TemplatePath& row : {rows.FriendUI, rows.RequestedFriendUI, rows.SharedFriendUI}) {
        EXPECT_THAT(support::RecycledRowFaults(*this, engine::Template::Find(row), first, second),
                    testing::IsEmpty())
            << row;
    }
    host.Release();
}

TEST_F(UrlAvatars, ThePlayersOwnAddressIsStoredAndDrawnInTheCorner)
{
    const std::string url = host.Serve("/ann.png", kPng);
    LoadScene("VornLobby");
    Settle();
    Tap("ProfileIcon");
    Tap("Avatar");
    Settle();
    const engine::Object window =
        UIView::GetInstance(VornScriptable::Get<ProfileTemplates>().AccountForm);
    EXPECT_TRUE(window.Find("urlForm").ActiveSelf());
    EXPECT_FALSE(window.Find("selectForm").ActiveSelf());

    // Nothing typed, nothing sent.
    const auto sent = link->Sent("UpdateProfileImageURL").size();
    Tap("Use picture");
    Settle();
    EXPECT_EQ(link->Sent("UpdateProfileImageURL").size(), sent);

    Tap("urlInput");
    Type(url);
    Tap("Use picture");
    Settle();
    EXPECT_EQ(link->Sent("UpdateProfileImageURL").size(), sent + 1);
    EXPECT_EQ(window.Find("urlInput").As<ui::Input>().GetText(), "");
    const engine::Object corner =
        UIView::GetInstance(VornScriptable::Get<ProfileTemplates>().ProfileIcon);
    RunUntil("the corner's picture", [&] {
        return CacheUtils::IsInCache(ann) &&
               corner.Find("picture").As<ui::Image>().GetSprite() == CacheUtils::GetTexture(ann);
    });
    EXPECT_EQ(host.Hits("/ann.png"), 1);
}

TEST_F(UrlAvatars, TheCornerKeepsTheAddressGivenLastHoweverLateTheFirstIsAnswered)
{
    const std::string first = host.Serve("/first.png", kPng);
    const std::string last = host.Serve("/last.png", kBluePng);
    LoadScene("VornLobby");
    Settle();
    Tap("ProfileIcon");
    Tap("Avatar");
    Settle();
    // Holds the answer to the first address alone; the second is sent and answered while that one
    // is open.
    link->HoldNext("UpdateProfileImageURL");
    for (const std::string& url : {first, last}) {
        Tap("urlInput");
        Type(url);
        Tap("Use picture");
        Settle();
    }
    const engine::Object corner =
        UIView::GetInstance(VornScriptable::Get<ProfileTemplates>().ProfileIcon);
    const auto shown = [&] { return corner.Find("picture").As<ui::Image>().GetSprite(); };
    AwaitDownload("the last picture", [&] { return shown() == CacheUtils::GetTexture(last); });

    ReleaseReplies();
    // Longer than a download from loopback takes, unless the first picture is fetched sooner.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
         std::chrono::steady_clock::now() < end && !CacheUtils::IsInCache(first);) {
        RunFrames(1);
    }
    RunFrames(3);
    // The reply to the first address has been released by now; neither the stored address nor the
    // corner may have gone back to it, and its picture must not even have been fetched.
    ASSERT_TRUE(profile.Avatar().has_value());
    EXPECT_EQ(profile.Avatar()->AvatarURL, last);
    EXPECT_EQ(shown(), CacheUtils::GetTexture(last));
    EXPECT_EQ(host.Hits("/first.png"), 0);
}

/// A profile read answered by hand: the game's own server never leaves a profile's avatar out.
class UrlAvatarReply : public support::GameTest {
protected:
    UrlMode urlMode;
    support::TemporaryFolder folder;
    const std::unique_ptr<engine::Storage> files = *engine::Storage::Open(folder.Path());
    support::ScriptedBackend& backend = support::ScriptedBackend::Install();
};

TEST_F(UrlAvatarReply, AsksForTheAvatarAndWithoutOneShowsTheDefault)
{
    const engine::Object holder =
        Instantiate(R"(import QtQuick; import "vorn/profile"; PlayerAvatar {})");
    const ui::Image picture = holder.Find("picture").As<ui::Image>();
    // A kept picture is drawn at once, before the read is answered; the reply then has no avatar,
    // and the default has to take its place.
    CacheUtils::Save("bo", kPng);
    backend.WillReply(FunctionUtils::MakeReply(ProfileEntity{.ProfileID = "bo"}));
    holder.GetComponent<AvatarDrawer>()->LoadProfileAvatar("bo");
    EXPECT_EQ(picture.GetSprite(), CacheUtils::GetTexture("bo"));
    RunFrames(3);

    ASSERT_EQ(backend.requests.size(), 1u);
    EXPECT_THAT(backend.requests[0].body, testing::HasSubstr(R"("LoadAvatar":true)"));
    EXPECT_EQ(picture.GetSprite(), UrlMode::Config().DefaultAvatar);
}

}  // namespace
}  // namespace vorn
