// Questions of business-object rules: scripted answers in order, the safe
// answer when none is left or no handler is installed, and the previous
// handler back after a scope.

#include <gtest/gtest.h>

#include "BO.Question.h"
#include "DataSnap.AccessRight.h"
#include "Element.h"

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
    EXPECT_EQ(safe->Choose("Title", "x", { "A", "B" }), -1);
}

TEST(BOQuestionTest, ChoicesShareTheAnswersInOrder)
{
    auto scripted = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride scope(scripted);
    scripted->Answer(2);
    scripted->Answer(qb_Yes);
    EXPECT_EQ(TQuestions::Current()->Choose("Leave", "pick one", { "A", "B", "C" }), 2);
    EXPECT_TRUE(TQuestions::Confirm(TQuestionKind::Warning, "sure?"));
    EXPECT_EQ(TQuestions::Current()->Choose("Leave", "again", { "A" }), -1); // none left: closed
    EXPECT_EQ(scripted->Texts(), QStringList({ "pick one", "sure?", "again" }));
    ASSERT_EQ(scripted->Choices().size(), 2u);
    EXPECT_EQ(scripted->Choices()[0], QStringList({ "A", "B", "C" }));
}

class TGrantVisitor : public TInterfacedObject, public virtual IVisitor<TRightRequest> {
public:
    void Visit(TRightRequest& item) override { Seen = item; }
    TRightRequest Seen;
};

// A right held needs no form; one not held goes to the grant form with the
// request and the user, and counts only when the form grants it.
TEST(BOQuestionTest, ARightNotHeldIsAskedOfTheGrantForm)
{
    const QString id = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    auto clerk = std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int> {});
    auto head = std::make_shared<TDataSnapSession>("HEAD", QHash<QString, int> { { id.toLower(), 1 } });
    TRightRequest request { id, kAccessActionBasic, "No permission.", "Allow \"<<User>>\"?", { "Employee=E01", "Leave Type=AL" } };

    auto scripted = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride scope(scripted);
    auto visitor = std::make_shared<TGrantVisitor>();
    bool grant = false;
    scripted->OnForm(kGrantRightForm, [&](const IInterfacePtr& element) {
        IntfCast<IElement>(element)->Accept(visitor);
        return grant;
    });
    EXPECT_TRUE(HasRightOrGranted(head, request));
    EXPECT_TRUE(scripted->FormsShown().isEmpty());
    EXPECT_FALSE(HasRightOrGranted(clerk, request));
    EXPECT_EQ(visitor->Seen.User, QStringLiteral("CLERK"));
    EXPECT_EQ(visitor->Seen.Prompt, request.Prompt);
    EXPECT_EQ(visitor->Seen.Details, request.Details);
    grant = true;
    EXPECT_TRUE(HasRightOrGranted(clerk, request));
    EXPECT_FALSE(HasRightOrGranted(nullptr, request));
    EXPECT_EQ(scripted->FormsShown().size(), 2);
}


} // namespace
