#pragma once

// A message-box double for tests: records every box and answers Yes/No questions
// from a script the test queues beforehand.
//
//   testsupport::ScriptedMessageBoxes boxes;
//   boxes.Answer(platform::IDNO);            // for the next Yes/No question
//   ...code under test calls boxes.MsgBox(...)...
//   EXPECT_EQ(boxes.calls().at(0).caption, "Exit Game?");
//
// OK-only boxes always answer IDOK and take nothing from the script. A Yes/No
// question with nothing queued fails the test and answers IDNO (the answer that
// changes nothing). Answers still queued when the double is destroyed fail the
// test too: the question they were meant for never came.

#include "windowing/msgbox.h"

#include <QString>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

class ScriptedMessageBoxes : public platform::MessageBoxes {
public:
    struct Call {
        QString text;
        int style = 0;
        QString caption; // as shown: an empty caption has become the application title
        bool operator==(const Call&) const = default;
    };

    ScriptedMessageBoxes() = default;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    ~ScriptedMessageBoxes() override
    {
        if (!answers_.empty())
            ADD_FAILURE() << answers_.size() << " queued message-box answer(s) never asked for";
    }

    // Queues the answer to the next Yes/No question: IDYES or IDNO.
    void Answer(int answer)
    {
        if (answer != platform::IDYES && answer != platform::IDNO) {
            ADD_FAILURE() << "a Yes/No question can only be answered IDYES or IDNO, not " << answer;
            return;
        }
        answers_.push_back(answer);
    }

    const std::vector<Call>& calls() const { return calls_; }
    // Runs while each box is up, as the player would act then.
    std::function<void(const Call&)> whileShown;
    std::size_t pendingAnswers() const { return answers_.size(); }
    void clear()
    {
        calls_.clear();
        answers_.clear();
    }

protected:
    int show(const QString& text, int style, const QString& caption) override
    {
        calls_.push_back({text, style, caption});
        if (whileShown)
            whileShown(calls_.back());
        if ((style & 0x0F) != platform::MB_YESNO)
            return platform::IDOK;
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected Yes/No question: \"" << text.toStdString() << "\" (caption \""
                          << caption.toStdString() << "\")";
            return platform::IDNO;
        }
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

private:
    std::vector<Call> calls_;
    std::deque<int> answers_;
};

} // namespace testsupport
