// The form-mode repository and the document types: what packages register
// is found by id or code in any letter case, registering again replaces in
// place, and removing leaves the entries of other packages alone.

#include <gtest/gtest.h>

#include "App.DocType.h"
#include "App.FormMode.h"
#include "Errors.h"

namespace {

TEST(FormModeRepository, RegistersUpToTheHighIndexAndRemovesOnlyItsOwnIds)
{
    auto& repo = TFormModeItem_Repository::Instance();
    const std::vector<TFormModeItem> mine { { "{aaaaaaaa-0000-0000-0000-000000000001}", false },
        { "{AAAAAAAA-0000-0000-0000-000000000002}", true }, { "{AAAAAAAA-0000-0000-0000-000000000003}", false } };
    const std::vector<TFormModeItem> other { { "{BBBBBBBB-0000-0000-0000-000000000001}", true } };
    const size_t before = repo.Items().size();

    repo.Register(other, 0);
    repo.Register(mine, 1); // the third is past the high index
    EXPECT_EQ(repo.Items().size(), before + 3);
    ASSERT_NE(repo.Find("{AAAAAAAA-0000-0000-0000-000000000001}"), nullptr);
    EXPECT_FALSE(repo.Find("{aaaaaaaa-0000-0000-0000-000000000001}")->Flag);
    EXPECT_TRUE(repo.Find("{aaaaaaaa-0000-0000-0000-000000000002}")->Flag);
    EXPECT_EQ(repo.Find("{AAAAAAAA-0000-0000-0000-000000000003}"), nullptr);

    // Again with another flag: replaced where it stood.
    repo.Register({ { "{AAAAAAAA-0000-0000-0000-000000000001}", true } }, 0);
    EXPECT_EQ(repo.Items().size(), before + 3);
    EXPECT_TRUE(repo.Find("{AAAAAAAA-0000-0000-0000-000000000001}")->Flag);

    EXPECT_THROW(repo.Register(mine, 3), EAssertionFailed);

    repo.UnRegister(mine, 2);
    EXPECT_EQ(repo.Find("{AAAAAAAA-0000-0000-0000-000000000001}"), nullptr);
    EXPECT_EQ(repo.Find("{AAAAAAAA-0000-0000-0000-000000000002}"), nullptr);
    EXPECT_NE(repo.Find("{BBBBBBBB-0000-0000-0000-000000000001}"), nullptr);
    repo.UnRegister(other, 0);
    EXPECT_EQ(repo.Items().size(), before);
}

TEST(DocumentTypeProvider, KeepsTwoLetterCodesAndRemovesByCode)
{
    const size_t before = TDocumentType_Provider::Items().size();
    TDocumentType_Provider::Register("qx", "{11111111-0000-0000-0000-000000000000}", "Group", "First");
    TDocumentType_Provider::Register("QY", "{22222222-0000-0000-0000-000000000000}", "Group", "Second");
    TDocumentType_Provider::Register("QX", "{11111111-0000-0000-0000-000000000000}", "Group", "First again");
    ASSERT_EQ(TDocumentType_Provider::Items().size(), before + 2);
    ASSERT_NE(TDocumentType_Provider::Find("qX"), nullptr);
    EXPECT_EQ(TDocumentType_Provider::Find("qX")->Caption, "First again");
    EXPECT_EQ(TDocumentType_Provider::Items()[before].Code, "QX"); // kept its place

    for (const char* bad : { "", "Q", "QXZ" })
        EXPECT_THROW(TDocumentType_Provider::Register(bad, "{}", "Group", "Bad"), EArgumentOutOfRange) << bad;

    TDocumentType_Provider::UnRegister("qx");
    EXPECT_EQ(TDocumentType_Provider::Find("QX"), nullptr);
    EXPECT_NE(TDocumentType_Provider::Find("QY"), nullptr);
    TDocumentType_Provider::UnRegister("QY");
    EXPECT_EQ(TDocumentType_Provider::Items().size(), before);
}

} // namespace
