// The employee's rules on rows of its own (no company behind them): the
// defaults of a new employee, the MyKad number, the retirement date, the
// statutory switches, the checks of personal data and dates, the mobile
// number and the photo, and the defaults and checks of the detail rows.

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QRandomGenerator>
#include <QtGui/QImage>

#include "App.Clock.h"
#include "HR.BO.Employee.Fixture.h"
#include "HR.BO.Employee.h"
#include "Payroll.ResStr.HR.h"

namespace {

using namespace HRTest;

// Gives each test its own rows with one new employee already appended, so a test begins on a row
// that holds its defaults. Rows is filled by its member initializer, before SetUp puts the
// employee over it.
class HREmployeeBOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Employee = std::make_shared<TTestEmployee<>>(TDataStore::New(Rows));
        // The same object as Employee, seen as a cursor: moving Rows_ changes which employee the
        // getters of Employee read.
        Rows_ = Employee;
        Rows_->Append();
    }
    // The message a call refuses with (empty: accepted).
    template <class F>
    static std::string Refusal(F&& call)
    {
        // EUserError alone is turned into text. Another exception leaves this helper and fails the
        // test, so it cannot pass for a refusal.
        try {
            call();
        } catch (const EUserError& e) {
            return e.Message().toStdString();
        }
        return std::string();
    }
    static TDateTime D(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }

    IMemDataSetPtr Rows = EmployeeRows();
    std::shared_ptr<TTestEmployee<>> Employee;
    IDataStoreControllerPtr Rows_;
};

TEST_F(HREmployeeBOTest, ANewEmployeeWithoutCompanyDefaultsKeepsTheFixedOnes)
{
    IBO_HR_EMPPtr e = Employee;
    EXPECT_TRUE(TAutoKey::IsProvisional(e->GetAutoKey()));
    EXPECT_TRUE(e->GetIsActive());
    EXPECT_EQ(e->GetGender(), "M");
    EXPECT_EQ(e->GetMaritalStatus(), "S");
    EXPECT_EQ(e->GetNationality(), "MY");
    EXPECT_EQ(e->GetReligion(), "O");
    EXPECT_EQ(e->GetSOCSOType(), 1);
    EXPECT_EQ(e->GetEISType(), 1);
    EXPECT_EQ(e->GetEISCategory(), 0);
    EXPECT_TRUE(e->GetTaxResident());
    EXPECT_EQ(e->GetClassification(), 2);
    EXPECT_EQ(e->GetBonusWages(), "{434EDE25-23CD-49D5-BEBF-883D19DB2B92}");
    // Joined with "or", so a single flag that starts as true fails the check.
    EXPECT_FALSE(e->GetIsManager() || e->GetMgrApproval() || e->GetMgrReview() || e->GetLeaveMY() || e->GetSpouseWorking() || e->GetDisabled()
        || e->GetSpouseDisabled() || e->GetIsTraveller());
    EXPECT_EQ(e->GetWages(), TBcd(0));
    // No company to ask: the codes of tables and numbering stay empty.
    for (const char* f : { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "Race", "Calendar", "LeaveGroup", "WagesType",
             "Frequency", "PaymentMethod", "Contrib", "WorkOT", "Code" })
        EXPECT_TRUE(Employee->IsNull(f)) << f;
    EXPECT_EQ(Employee->GetInt64("DocNoSetKey"), 0);
}

// The first six digits are read as year, month and day, and the twelfth gives the gender, odd for
// male and even for female. The century depends on the current year: 23 seen in 2024 is 2023,
// while 24 and 90 are 1924 and 1990.
TEST_F(HREmployeeBOTest, TheMyKadNumberGivesGenderAndDateOfBirth)
{
    const TDateTime before = D(1980, 5, 5);
    // Year is the year the clock is set to, not a part of the number. A DOB equal to the earlier
    // date means that the number gave no date.
    const struct {
        const char* Number;
        int Year;
        const char* Gender;
        TDateTime DOB;
    } cases[] = {
        { "900101101238", 2024, "F", D(1990, 1, 1) },
        { "900101101238", 1991, "F", D(1990, 1, 1) },
        { "900101101238", 2090, "F", D(1990, 1, 1) },
        // A year equal to this year's two digits is of the last century.
        { "240101011231", 2024, "M", D(1924, 1, 1) },
        { "231231011231", 2024, "M", D(2023, 12, 31) },
        { "991231011237", 2024, "M", D(1999, 12, 31) },
        // Month 13: no date, the gender still read.
        { "901301011231", 2024, "M", before },
        { "900230011232", 2024, "F", before },
        // As the card prints it: the dashes and blanks are not digits of it.
        { "940115-14-5671", 2024, "M", D(1994, 1, 15) },
        { "900101-10-1238", 2024, "F", D(1990, 1, 1) },
        { "940115 14 5672", 2024, "F", D(1994, 1, 15) },
        // Another character than a digit: the gender still read, no date.
        { "94O115145671", 2024, "M", before },
        // Too short for a twelfth digit: the gender stays.
        { "9001011", 2024, "M", D(1990, 1, 1) },
        { "", 2024, "M", before },
    };
    for (const auto& c : cases) {
        // The clock must be set before the number, because the century is worked out when the
        // number is written. The override lasts for one pass of the loop.
        TAppClockOverride clock(TDateTime::EncodeDate(c.Year, 6, 1));
        // Gender and date of birth are put back before each number, so a case that should leave
        // them alone cannot pass on values left by the case before.
        Employee->SetGender("M");
        Employee->SetDOB(before);
        Employee->SetNewIC(QString::fromLatin1(c.Number));
        EXPECT_EQ(Employee->GetGender(), c.Gender) << c.Number << " in " << c.Year;
        EXPECT_EQ(Employee->GetDOB(), c.DOB) << c.Number << " in " << c.Year;
    }
    // Digits too few for a day: the number is refused in words that name
    // the field, and not taken.
    Employee->SetNewIC("900101101238");
    // "9001" stops after the month and "9" within the year. The seven digits of "9001011" were
    // accepted above because they hold a whole date.
    for (const char* partial : { "9001", "9" }) {
        try {
            Employee->SetNewIC(QString::fromLatin1(partial));
            ADD_FAILURE() << partial << " was taken";
        } catch (const EUserError& e) {
            // The message is compared with the resource text and then with literal words, so a
            // changed resource string is noticed as well.
            EXPECT_EQ(e.Message(), FormatResString(rc_NewICIsIncomplete, { QString::fromLatin1(partial) }));
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("New IC (") + QLatin1String(partial) + QStringLiteral(") is incomplete"))) << e.Message().toStdString();
        }
        // The full number set before the loop is still there, which shows that the refusal came
        // before the value was stored.
        EXPECT_EQ(Employee->GetNewIC(), "900101101238");
    }
}

// Sixty years are added first and one day after that. 31 December 1964 gives 31 December 2024 and
// then 1 January 2025; 29 February 2040 falls back to 28 February 2100 and then gives 1 March.
TEST_F(HREmployeeBOTest, RetirementIsTheDayAfterTheSixtiethBirthday)
{
    const std::pair<TDateTime, TDateTime> cases[] = {
        { D(2000, 2, 29), D(2060, 3, 1) },
        // The sixtieth birthday in a year without 29 February is the 28th.
        { D(2040, 2, 29), D(2100, 3, 1) },
        { D(1964, 12, 31), D(2025, 1, 1) },
        { D(1990, 1, 1), D(2050, 1, 2) },
    };
    for (const auto& [dob, retire] : cases) {
        Employee->SetDOB(dob);
        EXPECT_EQ(Employee->GetRetirementDate(), retire) << dob.ToString().toStdString();
    }
    // Clearing the date of birth has to clear the retirement date too, or a date worked out from
    // the old birthday would remain.
    Employee->SetFieldValue("DOB", TVariant());
    EXPECT_TRUE(Employee->IsNull("RetirementDate"));
}

// SOCSO type 1 switches the EIS type to 1, and types 0 and 2 switch it to 0. The EIS category is
// the opposite of the EIS type: 1 when the type is 0, and 0 when it is 1.
TEST_F(HREmployeeBOTest, SOCSOAndEISTypesDecideTheEISExemption)
{
    const struct {
        const char* Field;
        int Value;
        int EISType, EISCategory;
    } changes[] = {
        { "SOCSOType", 2, 0, 1 },
        { "SOCSOType", 1, 1, 0 },
        { "SOCSOType", 0, 0, 1 },
        { "EISType", 1, 1, 0 },
        { "EISType", 0, 0, 1 },
    };
    // The changes build on one another, so their order matters. The two EISType rows run with the
    // SOCSO type still at 0, which shows that the EIS type can also be set by itself.
    for (const auto& c : changes) {
        Employee->SetInteger(c.Field, c.Value);
        EXPECT_EQ(Employee->GetEISType(), c.EISType) << c.Field << c.Value;
        EXPECT_EQ(Employee->GetEISCategory(), c.EISCategory) << c.Field << c.Value;
    }
    // Brings the three fields to 1, 1 and 0, the values that must still hold after each refused
    // change below.
    Employee->SetSOCSOType(1);
    const struct {
        const char* Field;
        TVariant Value;
        const char* Message;
    } refused[] = {
        { "SOCSOType", TVariant(3), "SOCSO type (3) is invalid" },
        { "SOCSOType", TVariant(), "SOCSO type cannot leave blank" },
        { "EISType", TVariant(2), "EIS type (2) is invalid" },
        { "EISType", TVariant(), "EIS type cannot leave blank" },
    };
    for (const auto& r : refused) {
        EXPECT_EQ(Refusal([&] { Employee->SetFieldValue(r.Field, r.Value); }), r.Message);
        EXPECT_EQ(Employee->GetSOCSOType(), 1);
        EXPECT_EQ(Employee->GetEISType(), 1);
        EXPECT_EQ(Employee->GetEISCategory(), 0);
    }
}

// The letters are compared with their case, so "m" and "s" are refused although "M" and "S" are
// valid. A blank has a message of its own.
TEST_F(HREmployeeBOTest, GenderAndMaritalStatusTakeOnlyTheirLetters)
{
    const struct {
        const char* Field;
        const char* Value;
        const char* Message;
    } cases[] = {
        { "Gender", "F", "" },
        { "Gender", "m", "Gender (m) is invalid" },
        { "Gender", "X", "Gender (X) is invalid" },
        { "Gender", "", "Gender cannot leave blank" },
        { "MaritalStatus", "W", "" },
        { "MaritalStatus", "D", "" },
        { "MaritalStatus", "M", "" },
        { "MaritalStatus", "s", "Marital status (s) is invalid" },
        { "MaritalStatus", "", "Marital status cannot leave blank" },
    };
    for (const auto& c : cases) {
        // Read before the attempt, as a refused value must leave the field as it was. The cases
        // share one employee, so this may be a value accepted a few rows earlier.
        const QString before = Employee->GetString(c.Field);
        EXPECT_EQ(Refusal([&] { Employee->SetString(c.Field, c.Value); }), c.Message) << c.Field << c.Value;
        // An empty message stands for an accepted value, so its first character decides whether
        // the old or the new value is expected.
        EXPECT_EQ(Employee->GetString(c.Field), *c.Message ? before : QString::fromLatin1(c.Value));
    }
}

// Dates on the same day are accepted: joining, confirming and resigning on 1 March 2024 all pass,
// although the message speaks of an earlier date.
TEST_F(HREmployeeBOTest, ConfirmationAndResignationAreNeverBeforeJoining)
{
    const std::string refused = "Join date must be earlier than confirm date and resign date";
    // No join date: nothing to compare with.
    EXPECT_EQ(Refusal([&] { Employee->SetResignDate(D(2020, 1, 1)); }), "");
    // The resignation of 2020 has to go first, or the join date of 2024 on the next line would be
    // refused because of it.
    Employee->SetFieldValue("ResignDate", TVariant());
    EXPECT_EQ(Refusal([&] { Employee->SetJoinDate(D(2024, 3, 1)); }), "");
    EXPECT_EQ(Refusal([&] { Employee->SetConfirmDate(D(2024, 3, 1)); }), "");
    EXPECT_EQ(Refusal([&] { Employee->SetResignDate(D(2024, 2, 28)); }), refused);
    // The refused date is not stored, and the field is as empty as it was before the attempt.
    EXPECT_TRUE(Employee->IsNull("ResignDate"));
    EXPECT_EQ(Refusal([&] { Employee->SetResignDate(D(2024, 3, 1)); }), "");
    // Moving the join date past a confirmation is refused as well.
    EXPECT_EQ(Refusal([&] { Employee->SetJoinDate(D(2024, 3, 2)); }), refused);
    EXPECT_EQ(Employee->GetJoinDate(), D(2024, 3, 1));
    // Confirmation and resignation are not compared with each other.
    EXPECT_EQ(Refusal([&] { Employee->SetConfirmDate(D(2024, 6, 1)); }), "");
}

// The manager flag drives both rights in both directions, so taking it away also removes the right
// to approve and to review.
TEST_F(HREmployeeBOTest, ManagersApproveAndReviewAndResigningUndoesLeavingMalaysia)
{
    Employee->SetIsManager(true);
    EXPECT_TRUE(Employee->GetMgrApproval() && Employee->GetMgrReview());
    Employee->SetIsManager(false);
    EXPECT_FALSE(Employee->GetMgrApproval() || Employee->GetMgrReview());

    Employee->SetResignDate(D(2024, 5, 31));
    Employee->SetLeaveMY(true);
    // Moving the resignation to another day keeps the leaving flag; clearing the date altogether
    // is what resets it.
    Employee->SetResignDate(D(2024, 6, 30));
    EXPECT_TRUE(Employee->GetLeaveMY());
    Employee->SetFieldValue("ResignDate", TVariant());
    EXPECT_FALSE(Employee->GetLeaveMY());
}

// A leading 60 is replaced by 0, so 60123456789 is handled as 0123456789. Numbers starting with 01
// are split after three digits and 0388887777 after two, while 12345 is too short to split and
// stays as typed.
TEST_F(HREmployeeBOTest, AMobileNumberOfDigitsIsWrittenAsATelephoneNumber)
{
    const std::pair<const char*, const char*> cases[] = {
        { "0123456789", "012-3456789" },
        { "01112345678", "011-12345678" },
        { "60123456789", "012-3456789" },
        { "0388887777", "03-88887777" },
        { "12345", "12345" },
        // Anything but bare digits is kept as typed.
        { "012 3456789", "012 3456789" },
        { "+60123456789", "+60123456789" },
        { "012-3456789", "012-3456789" },
    };
    for (const auto& [typed, kept] : cases) {
        Employee->SetMobile(typed);
        EXPECT_EQ(Employee->GetMobile(), kept) << typed;
    }
}

// Random pixels compress badly, which makes a JPEG large for its dimensions and forces the size
// limit to come into play.
QByteArray NoisyJpeg(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random->generate());
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return out;
}

TEST_F(HREmployeeBOTest, APhotoIsKeptWithinItsBounds)
{
    const QByteArray big = NoisyJpeg(2000, 1500);
    // Guards the test itself: a source already under the limit would prove nothing about
    // shrinking, so the test stops here.
    ASSERT_GT(big.size(), kEmployeePhotoBytes);
    Employee->SetFieldValue("Photo", TVariant(big));
    const QByteArray kept = Employee->GetFieldValue("Photo").AsBytes();
    EXPECT_LE(kept.size(), kEmployeePhotoBytes);
    QImage image;
    ASSERT_TRUE(image.loadFromData(kept, "JPEG"));
    EXPECT_LE(image.width(), kEmployeePhotoWidth);
    EXPECT_LE(image.height(), kEmployeePhotoHeight);
    // Proportions kept: 4:3 fitted to the height.
    EXPECT_EQ(image.height(), kEmployeePhotoHeight);
    // 2000 x 1500 keeps its 4:3 shape, so a width of 1024 goes with a height of 768. A picture
    // halved to save bytes would miss both values, so lowering the quality was enough here.
    EXPECT_EQ(image.width(), 1024);

    // A small photo is not enlarged.
    Employee->SetFieldValue("Photo", TVariant(NoisyJpeg(120, 160)));
    ASSERT_TRUE(image.loadFromData(Employee->GetFieldValue("Photo").AsBytes(), "JPEG"));
    // Both sides are compared exactly, because a picture within the bounds may be compressed again
    // but must keep its dimensions.
    EXPECT_EQ(image.size(), QSize(120, 160));

    // Bytes that are no picture are refused and the photo stays.
    const QByteArray before = Employee->GetFieldValue("Photo").AsBytes();
    EXPECT_NE(Refusal([&] { Employee->SetFieldValue("Photo", TVariant(QByteArray("not a picture"))); }), "");
    // Compared byte for byte, so a photo that was merely encoded again would fail as well.
    EXPECT_EQ(Employee->GetFieldValue("Photo").AsBytes(), before);
}

// --- Details -------------------------------------------------------------------

TEST_F(HREmployeeBOTest, NewDetailRowsTakeTheirDefaultsAndTheEmployeesCode)
{
    // Fixed before the rows are appended, as the child's date of birth and the history's post date
    // are taken from this day.
    TAppClockOverride clock(D(2024, 3, 15));
    // The code must be set before the details are appended, since new rows copy it from the
    // employee at that moment.
    Employee->SetCode("E01");
    auto al = IntfCast<IBO_HR_EMP_AL>(Employee->Find("Allowance"));
    // The detail and its cursor are one object behind two interfaces, so the getters of al read
    // the row appended here.
    IntfCast<IDataStoreController>(al)->Append();
    EXPECT_EQ(al->GetCode(), "E01");
    EXPECT_TRUE(TAutoKey::IsProvisional(al->GetAutoKey()));
    EXPECT_TRUE(al->GetEPF() && al->GetSOCSO() && al->GetPCB() && al->GetEA() && al->GetHRDF() && al->GetOT() && al->GetEIS());
    EXPECT_FALSE(al->GetPA());
    EXPECT_EQ(al->GetWorkUnit(), TBcd(1));
    // Only a general allowance is a fixed one.
    EXPECT_EQ(Refusal([&] { al->SetAllowanceType(2); }), "Only allowance type (General) is allowed.");
    EXPECT_EQ(Refusal([&] { al->SetAllowanceType(1); }), "");
    // PCB and PA exclude each other; the bit set is not edited directly.
    al->SetPA(true);
    EXPECT_FALSE(al->GetPCB());
    // Goes through the general field setter to reach the stored bit set, which is otherwise
    // changed by way of flags such as PA and PCB.
    EXPECT_EQ(Refusal([&] { IntfCast<TBO>(al)->SetInteger("ContribAttr", 7); }), "You are not allowed to change ContribAttr");

    auto de = IntfCast<IBO_HR_EMP_DE>(Employee->Find("Deduction"));
    IntfCast<IDataStoreController>(de)->Append();
    EXPECT_EQ(de->GetCode(), "E01");
    EXPECT_FALSE(de->GetPA());
    EXPECT_TRUE(de->GetPCB());

    auto tb = IntfCast<IBO_HR_EMP_TB>(Employee->Find("TaxBenefit"));
    IntfCast<IDataStoreController>(tb)->Append();
    EXPECT_EQ(tb->GetPICode(), "TB.1000");
    EXPECT_EQ(tb->GetAmount(), Currency());
    EXPECT_TRUE(tb->GetPCB());

    auto child = IntfCast<IBO_HR_EMP_Child>(Employee->Find("Child"));
    auto children = IntfCast<IDataStoreController>(child);
    // Three rows are added so that the numbered names can be seen counting up, and so that the
    // later change of code has several rows to reach.
    for (int i = 1; i <= 3; ++i) {
        children->Append();
        EXPECT_EQ(child->GetName(), QStringLiteral("Child %1").arg(i));
        EXPECT_EQ(child->GetDOB(), D(2024, 3, 15));
        EXPECT_EQ(child->GetRate(), 1_cur);
        EXPECT_EQ(child->GetTaxCode(), "TC.1000");
        EXPECT_EQ(child->GetCode(), "E01");
    }
    EXPECT_EQ(Refusal([&] { IntfCast<TBO>(child)->SetFieldValue("DOB", TVariant()); }), "Date Of Birth cannot be empty");

    auto claim = IntfCast<IBO_HR_EMP_Claim>(Employee->Find("Claim"));
    IntfCast<IDataStoreController>(claim)->Append();
    EXPECT_TRUE(claim->GetYearlyUnlimited() && claim->GetMonthlyUnlimited());
    EXPECT_EQ(claim->GetDisplayText("YearlyLimit"), "Unlimited");
    // Writing a limit switches the unlimited flag off by itself, and the display text changes from
    // the word to an amount.
    claim->SetYearlyLimit(1200_cur);
    EXPECT_FALSE(claim->GetYearlyUnlimited());
    EXPECT_NE(claim->GetDisplayText("YearlyLimit"), "Unlimited");

    auto history = IntfCast<IBO_HR_EMP_History>(Employee->Find("History"));
    IntfCast<IDataStoreController>(history)->Append();
    EXPECT_EQ(history->GetPostDate(), D(2024, 3, 15));
    EXPECT_EQ(history->GetCode(), "E01");

    auto manager = IntfCast<IBO_HR_EMP_Manager>(Employee->Find("Manager"));
    IntfCast<IDataStoreController>(manager)->Append();
    // The stored branch and department are empty at this point; the words in angle brackets exist
    // in the display text and give way once a branch is set.
    EXPECT_EQ(manager->GetDisplayText("Branch"), "<<All Branches>>");
    EXPECT_EQ(manager->GetDisplayText("Department"), "<<All Departments>>");
    manager->SetBranch("HQ");
    EXPECT_EQ(manager->GetDisplayText("Branch"), "HQ");

    // A new code goes to every detail row, the benefits in kind excepted.
    Employee->SetCode("E02");
    // Walks all rows of each detail. Child has three, so a change that reached the current row
    // alone would be caught.
    for (const char* d : { "Allowance", "Deduction", "Child", "Claim", "History", "Manager" }) {
        auto bo = Employee->Find(d);
        auto rows = IntfCast<IDataStoreController>(bo);
        for (rows->First(); !rows->Eof(); rows->Next())
            EXPECT_EQ(bo->GetFieldValue("Code").AsString(), "E02") << d;
    }
    // The benefit row still holds the code it copied when it was appended.
    EXPECT_EQ(tb->GetCode(), "E01");
}

// Two different codes pass, and adding MEDICAL a second time is refused. The check runs in
// BeforeApplyUpdates, not while a code is typed, so duplicates may exist until the save.
TEST_F(HREmployeeBOTest, AClaimCodeTwiceIsRefusedOnSave)
{
    Employee->SetCode("E01");
    auto claim = IntfCast<IBO_HR_EMP_Claim>(Employee->Find("Claim"));
    auto rows = IntfCast<IDataStoreController>(claim);
    for (const char* code : { "MEDICAL", "TRAVEL" }) {
        rows->Append();
        claim->SetPICode(code);
    }
    EXPECT_EQ(Refusal([&] { Employee->BeforeApplyUpdates(); }), "");
    rows->Append();
    claim->SetPICode("MEDICAL");
    EXPECT_EQ(Refusal([&] { Employee->BeforeApplyUpdates(); }), "Duplicate claim code (MEDICAL) is not allowed");
    // The employee is in edit again, nothing sent.
    EXPECT_TRUE(Employee->Modified());

    // Another employee's claims are checked as well.
    claim->SetPICode("DENTAL");
    // From here the claim cursor works on the rows of the new employee, so the appends below do
    // not touch those of E01.
    Rows_->Append();
    Employee->SetCode("E02");
    for (const char* code : { "DENTAL", "DENTAL" }) {
        rows->Append();
        claim->SetPICode(code);
    }
    // Stands on E01 again, whose claims are now MEDICAL, TRAVEL and DENTAL, all different. The
    // refusal can therefore come from nowhere but the two DENTAL rows of E02.
    Rows_->First();
    EXPECT_EQ(Refusal([&] { Employee->BeforeApplyUpdates(); }), "Duplicate claim code (DENTAL) is not allowed");
    // The check leaves the employee cursor on the one with the duplicate, so the user sees the
    // record that needs correcting.
    EXPECT_EQ(Employee->GetCode(), "E02");
}

// Two employees are needed to show that the mark is all or nothing: no row has it without changes,
// and one changed row brings it to both.
TEST_F(HREmployeeBOTest, EveryRowIsMarkedDirtyOnlyWhenThereAreChanges)
{
    Employee->SetCode("E01");
    Rows_->Append();
    Employee->SetCode("E02");
    Employee->Post();
    // Folds the appended rows into the base data. Without this the two new employees would
    // themselves count as changes.
    Rows->MergeChangeLog();
    Employee->BeforeApplyUpdates();
    for (Rows_->First(); !Rows_->Eof(); Rows_->Next())
        EXPECT_TRUE(Employee->IsNull("Dirty")) << Employee->GetCode().toStdString();

    Rows_->First();
    // Changes the first employee alone, yet the loop below expects E02 to be marked as well.
    Employee->SetName("Changed");
    Employee->BeforeApplyUpdates();
    for (Rows_->First(); !Rows_->Eof(); Rows_->Next())
        EXPECT_TRUE(Employee->GetBoolean("Dirty")) << Employee->GetCode().toStdString();
}

} // namespace
