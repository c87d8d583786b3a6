// The dialog service and the rules' questions share one handler.

#include <gtest/gtest.h>

#include "Dialog.Service.h"

namespace {

// One fake stands in for both TQuestions and TDialogs while the override lives, so a rule's
// question and a screen's notice land in the same record, in the order they came.
TEST(DialogTest, OneScriptedFakeAnswersRulesAndScreens)
{
    auto fake = std::make_shared<TScriptedDialogs>();
    // A single answer is queued: "Delete the row?" uses it up, which is why "Again?" further down
    // gets false.
    fake->Answer(qb_Yes);
    fake->AnswerFile("/tmp/epf.txt");
    // What this handler returns is what ShowForm answers. A form with no handler answers false.
    fake->OnForm("Employee.ChangeHistory.Form", [](const IInterfacePtr&) { return true; });
    {
        TDialogsOverride scope(fake);
        EXPECT_TRUE(TQuestions::Confirm(TQuestionKind::Confirmation, "Delete the row?")); // a rule's question
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, "Saved with warnings."); // a screen's notice
        EXPECT_FALSE(TQuestions::Confirm(TQuestionKind::Confirmation, "Again?")); // no answer left: safe answer
        EXPECT_TRUE(TQuestions::Current()->ShowForm("Employee.ChangeHistory.Form", nullptr));
        EXPECT_FALSE(TDialogs::Current()->ShowForm("Other.Form", nullptr));
        EXPECT_EQ(TDialogs::Current()->ChooseFile("Save EPF file", "Text (*.txt)|*.txt", true), "/tmp/epf.txt");
        EXPECT_EQ(TDialogs::Current()->ChooseFile("Open", "", false), QString()); // cancelled
    }
    // Questions and notices share this list; forms and files are kept in lists of their own.
    EXPECT_EQ(fake->Texts(), QStringList({ "Delete the row?", "Saved with warnings.", "Again?" }));
    EXPECT_EQ(fake->Asked()[1].Buttons, int(qb_OK));
    // "Other.Form" is recorded although it was refused, so the list tells what was asked for, not
    // what succeeded.
    EXPECT_EQ(fake->FormsShown(), QStringList({ "Employee.ChangeHistory.Form", "Other.Form" }));
    EXPECT_EQ(fake->FilesAsked(), QStringList({ "Save EPF file", "Open" }));

    // Out of the scope both handlers are what they were: nothing reaches the fake.
    EXPECT_NE(TDialogs::Current(), fake);
    EXPECT_NE(TQuestions::Current(), fake);
    EXPECT_FALSE(TQuestions::Confirm(TQuestionKind::Confirmation, "Unseen"));
    EXPECT_EQ(fake->Texts().size(), 3);
}

// Guard runs a screen's event and lets no exception out of it: EAbort ends the event without a
// word, while a user error or a standard exception becomes an error dialog with its message.
TEST(DialogTest, ErrorsOfScreenEventsAreShownExceptSilentAborts)
{
    auto fake = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scope(fake);
    TDialogs::Guard([] { throw EAbort(); });
    TDialogs::Guard([] { throw EUserError("Employee code is required."); });
    TDialogs::Guard([] { throw std::runtime_error("disk full"); });
    bool ran = false;
    TDialogs::Guard([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(fake->Texts(), QStringList({ "Employee code is required.", "disk full" }));
    EXPECT_EQ(fake->Asked()[0].Kind, TQuestionKind::Error);
}

// No override is in force here, so Current() is the default service. It picks the button that does
// not go ahead: No out of Yes and No, Cancel out of Yes and Cancel.
TEST(DialogTest, WithoutAServiceQuestionsTakeTheirSafeAnswers)
{
    auto service = TDialogs::Current();
    EXPECT_EQ(service->Ask(TQuestionKind::Confirmation, "Delete?", qb_Yes | qb_No), int(qb_No));
    EXPECT_EQ(service->Ask(TQuestionKind::Confirmation, "Save?", qb_Yes | qb_Cancel), int(qb_Cancel));
    EXPECT_FALSE(service->ShowForm("Any.Form", nullptr));
    EXPECT_EQ(service->ChooseFile("Open", "", false), QString());
}

} // namespace
