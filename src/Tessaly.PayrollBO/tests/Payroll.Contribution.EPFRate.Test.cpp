// Which texts a contribution setting takes as its employee's and employer's
// EPF rate: each check writes one text into a saved setting and saves again,
// through the contribution binding of a throwaway company. Whatever is
// accepted must read the same in the pay run, whatever the user's locale.

#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include "BO.Binding.h"
#include "Host.Names.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.MY.h"
#include "Payroll.Seed.h"
#include "Values.h"

namespace {

class TTestCase_Contribution_EPFRate : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = new TPayrollSeed();
        Broker = TDataSnapBroker::New(Company->Db, TDataSnapSession::Open(Company->Db, "ADMIN"));
    }
    static void TearDownTestSuite()
    {
        Broker.reset();
        delete Company;
        Company = nullptr;
    }

    // A saved setting with every default, both rates "A".
    void SetUp() override
    {
        auto binding = TBOBinding::New(TPersistenceClass::Multi, Broker, "Payroll.Contribution.OPF");
        IntfCast<IBO_PR_Contribution>(binding->Append())->SetCode(FCode);
        binding->Save();
    }
    void TearDown() override
    {
        IBOPtr bo;
        auto binding = Opened(bo);
        binding->Delete();
        binding->Save();
        EXPECT_EQ(Company->Count("SELECT COUNT(*) FROM PR_CONTRIB WHERE Code = ?", { FCode }), 0);
    }
    // The settings loaded, standing on the one this suite saved.
    IBOBindingPtr Opened(IBOPtr& bo) const
    {
        auto binding = TBOBinding::New(TPersistenceClass::Multi, Broker, "Payroll.Contribution.OPF");
        bo = binding->Load();
        auto rows = IntfCast<IDataStoreController>(bo);
        for (rows->First(); !rows->Eof(); rows->Next())
            if (bo->GetFieldValue("Code").AsString() == FCode)
                return binding;
        throw EUserError("no setting " + FCode);
    }
    QString Stored(bool employee) const
    {
        return Company->Value(QStringLiteral("SELECT %1 FROM PR_CONTRIB WHERE Code = ?").arg(employee ? "EE_EPFRate" : "ER_EPFRate"), { FCode })
            .AsString();
    }

    // Writes the text as the rate of one side and saves. A refusal may come
    // from the field or from the save; the stored rate must stay as it was.
    void DoTestEPFRate(const QString& rate, bool employee, bool mustFail)
    {
        static const char* const kFields[] = { "ER_EPFRate", "EE_EPFRate" };
        IBOPtr bo;
        auto binding = Opened(bo);
        const QString before = Stored(employee);
        try {
            bo->SetValues(kFields[employee], TValueString::New(rate));
            binding->Save();
        } catch (const Exception& e) {
            EXPECT_TRUE(mustFail) << "refused " << rate.toStdString() << ": " << e.Message().toStdString();
            EXPECT_EQ(Stored(employee), before);
            return;
        }
        EXPECT_FALSE(mustFail) << "accepted " << rate.toStdString();
        EXPECT_EQ(Stored(employee), rate);
    }

    const QString FCode = QStringLiteral("0C1E9A7B25D34F6E8A10");
    static inline TPayrollSeed* Company = nullptr;
    static inline IDataSnapBrokerPtr Broker;
};

TEST_F(TTestCase_Contribution_EPFRate, Test_Employee_EPFRate_Case1) { DoTestEPFRate("%", true, true); }
TEST_F(TTestCase_Contribution_EPFRate, Test_Employee_EPFRate_Case2) { DoTestEPFRate("A", true, false); }
TEST_F(TTestCase_Contribution_EPFRate, Test_Employee_EPFRate_Case3) { DoTestEPFRate("1A%", true, true); }
TEST_F(TTestCase_Contribution_EPFRate, Test_Employee_EPFRate_Case4) { DoTestEPFRate("1A", true, true); }
TEST_F(TTestCase_Contribution_EPFRate, Test_Employee_EPFRate_Case5) { DoTestEPFRate(".%", true, true); }
TEST_F(TTestCase_Contribution_EPFRate, Test_Employee_EPFRate_Case6) { DoTestEPFRate(".", true, true); }
TEST_F(TTestCase_Contribution_EPFRate, Test_Employer_EPFRate_Case1) { DoTestEPFRate("%", false, true); }
TEST_F(TTestCase_Contribution_EPFRate, Test_Employer_EPFRate_Case2) { DoTestEPFRate("A", false, false); }
TEST_F(TTestCase_Contribution_EPFRate, Test_Employer_EPFRate_Case3) { DoTestEPFRate("1A%", false, true); }
TEST_F(TTestCase_Contribution_EPFRate, Test_Employer_EPFRate_Case4) { DoTestEPFRate("1A", false, true); }
TEST_F(TTestCase_Contribution_EPFRate, Test_Employer_EPFRate_Case5) { DoTestEPFRate(".%", false, true); }
TEST_F(TTestCase_Contribution_EPFRate, Test_Employer_EPFRate_Case6) { DoTestEPFRate(".", false, true); }

// The rest of the matrix, on both sides: the message names the side and the
// text as entered; a lone "%" is an invalid number, not a blank rate.
TEST_F(TTestCase_Contribution_EPFRate, TheValidationMatrix)
{
    const struct {
        const char* Rate;
        const char* Refusal; // nullptr: accepted; "%1" stands for the side
    } cases[] = {
        { "10%", nullptr },
        { "11", nullptr },
        { "12.5%", nullptr },
        { "1,250.50", nullptr }, // an amount may group its thousands
        { "0.25", nullptr },
        { "", "%1 EPF rate cannot leave blank" },
        { "   ", "%1 EPF rate cannot leave blank" },
        { "%", "%1 EPF rate (%) is invalid" },
        { "a", "%1 EPF rate (a) is invalid" },
        { " A", "%1 EPF rate ( A) is invalid" },
        { "10%%", "%1 EPF rate (10%%) is invalid" },
        { "ten", "%1 EPF rate (ten) is invalid" },
        { "10,5", "%1 EPF rate (10,5) is invalid" },
        { "1,000%", "%1 EPF rate (1,000%) is invalid" },
        { "10,50", "%1 EPF rate (10,50) is invalid" },
        { "1.2.3", "%1 EPF rate (1.2.3) is invalid" },
        { "12.34567", "%1 EPF rate (12.34567) is invalid" },
    };
    for (bool employee : { true, false }) {
        IBOPtr bo;
        auto binding = Opened(bo);
        const char* field = employee ? "EE_EPFRate" : "ER_EPFRate";
        for (const auto& t : cases) { // the last accepted is saved
            const QString rate = QString::fromUtf8(t.Rate);
            SCOPED_TRACE(std::string(field) + " " + t.Rate);
            try {
                bo->SetValues(field, TValueString::New(rate));
                EXPECT_EQ(t.Refusal, nullptr);
                EXPECT_EQ(bo->GetFieldValue(field).AsString(), rate); // kept as entered
            } catch (const EUserError& e) {
                ASSERT_NE(t.Refusal, nullptr) << e.Message().toStdString();
                EXPECT_EQ(e.Message(), QString::fromUtf8(t.Refusal).arg(employee ? "Employee" : "Employer"));
            }
        }
        binding->Save();
        EXPECT_EQ(Stored(employee), "0.25");
    }
}

// A decimal comma means nothing in any locale, and every accepted number
// reads in the pay run as the number the user sees.
TEST_F(TTestCase_Contribution_EPFRate, TheRateIsReadWithoutTheUsersLocale)
{
    const QLocale previous;
    for (const char* locale : { "C", "de_DE", "fr_FR", "ms_MY", "id_ID" }) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        IBOPtr bo;
        auto binding = Opened(bo);
        EXPECT_THROW(bo->SetValues("EE_EPFRate", TValueString::New("10,5")), EUserError);
        EXPECT_THROW(bo->SetValues("ER_EPFRate", TValueString::New("10,5%")), EUserError);
        EXPECT_THROW(TMY_Payroll::GetEPFValue("10,5%"), EConvertError);
        EXPECT_THROW(TMY_Payroll::GetEPFValue("10,5"), EConvertError);
        EXPECT_THROW(TMY_Payroll::GetEPFValue("1,000%"), EConvertError);
        bo->SetValues("EE_EPFRate", TValueString::New("10.5%"));
        bo->SetValues("ER_EPFRate", TValueString::New("13.25"));
        binding->Save();
        const auto employee = Supports<IValuePercent>(TMY_Payroll::GetEPFValue(Stored(true)));
        ASSERT_TRUE(employee);
        EXPECT_EQ(employee->GetValue(), 10.5_cur);
        const auto employer = Supports<IValueCurrency>(TMY_Payroll::GetEPFValue(Stored(false)));
        ASSERT_TRUE(employer);
        EXPECT_EQ(employer->GetValue(), 13.25_cur);
    }
    QLocale::setDefault(previous);
}

} // namespace
