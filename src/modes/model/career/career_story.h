#pragma once

#include <string>
#include <vector>

namespace modes {

/// The chapters that are told between the career's races.
struct CareerStory {
    static constexpr int kNoChapter = -1;

    struct ChapterTextData {
        std::string speaker;  ///< Empty for the narrator.
        std::string text;
        std::string sprite;  ///< Empty keeps the picture of the text before.
    };

    struct Chapter {
        std::string chapterName;
        std::string backdrop;
        std::vector<ChapterTextData> chapterTextDatas;
        int careerTeamShowOnFinish = 0;
        int teamTrigger = 0;
        int opponentTrigger = 0;
    };

    std::vector<Chapter> chapters;

    static const CareerStory& Get();

    const std::string& GetTitleToDisplay(int chapter) const
    {
        return chapters.at(chapter).chapterName;
    }
    const ChapterTextData& GetTextToDisplay(int chapter, int currentText) const
    {
        return chapters.at(chapter).chapterTextDatas.at(currentText);
    }
    int GetNumberOfTexts(int chapter) const
    {
        return static_cast<int>(chapters.at(chapter).chapterTextDatas.size());
    }
    int GetTeamToDisplay(int chapter) const { return chapters.at(chapter).careerTeamShowOnFinish; }

    /// The chapter that belongs to the player's place in the career, told already or not.
    int GetChapterIndex() const;
    /// The chapter to tell on entering the career. A new career always begins with the first.
    int GetDueChapter() const;
};

}  // namespace modes
