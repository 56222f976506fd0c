#include <functional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/view.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for a backend whose replies come when a test lets them, in any order.
std::vector<std::function<void()>> replies;

void Ask(const std::string& board, base::Callback<const std::string&> done)
{
    replies.emplace_back([board, done] { done("rows of " + board); });
}

/// A view that shows one board at a time, as a tabbed list does.
class BoardView : public engine::Component {
public:
    void Show(const std::string& board)
    {
        Ask(board, Requests().Next([this](const std::string& rows) { Draw(rows); },
                                   [](const std::string& rows) { late.push_back(rows); }));
    }
    void ShowWithMethod(const std::string& board)
    {
        Ask(board, Requests().Next(this, &BoardView::Draw));
    }

    std::vector<std::string> shown;
    /// Outlive every view, so that a test sees what reached one that is gone.
    static inline std::vector<std::string> drawn;
    static inline std::vector<std::string> late;

private:
    void Draw(const std::string& rows)
    {
        drawn.push_back(rows);
        shown.push_back(rows);
    }
};
REGISTER_COMPONENT(BoardView);

class RequestScopeTest : public support::GameTest {
protected:
    void SetUp() override { Open(); }

    void Open()
    {
        replies.clear();
        BoardView::drawn.clear();
        BoardView::late.clear();
        root = Instantiate(R"(import QtQuick; import Kit
            View { viewCategory: "Test"; viewName: "Boards"; visible: true
                   Item { id: list; Script.type: "BoardView" } })");
        view = root.GetComponentInChildren<BoardView>();
        RunFrames();
    }

    static void Deliver(int index) { replies.at(index)(); }

    engine::Object root;
    engine::Ref<BoardView> view;
};

TEST_F(RequestScopeTest, OnlyTheNewestRequestIsAnsweredWhenRepliesOvertakeEachOther)
{
    view->Show("friends");
    view->ShowWithMethod("top");
    Deliver(1);
    Deliver(0);
    EXPECT_THAT(view->shown, ElementsAre("rows of top"));
    EXPECT_THAT(BoardView::late, ElementsAre("rows of friends"));
}

TEST_F(RequestScopeTest, ClosingDropsTheAnswerOnItsWayAndTheNextOpeningIsAnswered)
{
    const std::vector<std::pair<std::string, std::function<void(const engine::Object&)>>> closes = {
        {"hidden", [](const engine::Object& shown) { shown.As<ui::View>().Hide(); }},
        {"switched off", [](const engine::Object& shown) { shown.SetActive(false); }},
    };
    for (const auto& [how, close] : closes) {
        SCOPED_TRACE(how);
        replies.clear();
        view->shown.clear();
        view->Show("top");
        close(root);
        // A hiding view still shows while it fades out: the answer must not land meanwhile.
        Deliver(0);
        RunSeconds(2);
        EXPECT_THAT(view->shown, IsEmpty());

        root.As<ui::View>().Show();
        RunFrames();
        view->Show("week");
        Deliver(1);
        EXPECT_THAT(view->shown, ElementsAre("rows of week"));
    }
}

TEST_F(RequestScopeTest, AnAnswerAfterItsViewIsGoneTouchesNothing)
{
    // Right after the view is destroyed it is still being taken down; a frame later it is freed.
    for (const int frames : {0, 1}) {
        for (const bool withLateHandler : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << frames << " frames, late handler " << withLateHandler);
            withLateHandler ? view->Show("top") : view->ShowWithMethod("top");
            root.Destroy();
            RunFrames(frames);
            Deliver(0);
            EXPECT_THAT(BoardView::drawn, IsEmpty());
            EXPECT_EQ(BoardView::late.size(), withLateHandler ? 1 : 0);
            RunFrames();
            Open();
        }
    }
}

}  // namespace
