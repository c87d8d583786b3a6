// Questions of business-object rules: scripted answers in order, the safe
// answer when none is left or no handler is installed, and the previous
// handler back after a scope.

#include <gtest/gtest.h>

#include "BO.Question.h"

namespace {

TEST(BOQuestionTest, ScriptedAnswersRunOutIntoTheSafeOnes)
{
    auto scripted = std::make_shared<TScriptedQuestions>();
    const auto before = TQuestions::Current();
    {
        TQuestionsOverride scope(scripted);
        scripted->Answer(qb_Yes);
        EXPECT_TRUE(TQuestions::Confirm(TQuestionKind::Confirmation, "first?"));
        EXPECT_FALSE(TQuestions::Confirm(TQuestionKind::Information, "second?")); // none left: No
        TQuestions::Inform("noted");
        EXPECT_EQ(scripted->Texts(), QStringList({ "first?", "second?", "noted" }));
        EXPECT_EQ(scripted->Asked()[1].Kind, TQuestionKind::Information);
        EXPECT_EQ(scripted->Asked()[2].Buttons, int(qb_OK));

        int visited = 0;
        scripted->OnForm("Some.Form", [&](const IInterfacePtr& element) {
            visited += element != nullptr;
            return true;
        });
        EXPECT_TRUE(TQuestions::Current()->ShowForm("some.form", std::make_shared<TInterfacedObject>()));
        EXPECT_FALSE(TQuestions::Current()->ShowForm("Other.Form", nullptr));
        EXPECT_EQ(visited, 1);
        EXPECT_EQ(scripted->FormsShown(), QStringList({ "some.form", "Other.Form" }));
    }
    EXPECT_EQ(TQuestions::Current(), before);
    // Nobody to ask: Yes/No is No, a notice is acknowledged, a form is not
    // confirmed.
    const auto safe = TQuestions::Current();
    EXPECT_EQ(safe->Ask(TQuestionKind::Confirmation, "x", qb_Yes | qb_No), int(qb_No));
    EXPECT_EQ(safe->Ask(TQuestionKind::Information, "x", qb_OK), int(qb_OK));
    EXPECT_EQ(safe->Ask(TQuestionKind::Warning, "x", qb_OK | qb_Cancel), int(qb_Cancel));
    EXPECT_FALSE(safe->ShowForm("Some.Form", nullptr));
}

} // namespace
