#pragma once
// The yearly employee forms (EA, EC) keep their fields as a catalogue of
// name and value in one column: a field with a value has an entry, zero
// included; a cleared field has none.

#include "Payroll.DSPRule.Fields.h"
#include "Payroll.Trans.OPF.TestCase.Sheets.h"

struct TYearEndForm {
    const char* Key;      // "Payroll.EA.OPF"
    const char* YearKey;  // "EAYear"
    const char* Table;    // "PT_EA"
    const char* Column;   // "EAInfo"
    const char* Employee; // the fixed code the form is of
    const char* TextField;
    const char* AmountField;
};

template <const TYearEndForm& Form>
class TYearEndFormScenario : public TSheetScenario<TTestCase_Payroll> {
protected:
    static constexpr int kYear = 2008;

    void SetUp() override
    {
        TSheetScenario<TTestCase_Payroll>::SetUp();
        // A form is of an employee the company has: the fixed code is made
        // the first time and then kept.
        auto binding = NewMultiBinding(QStringLiteral("HR.Employee.OPF"));
        binding->Params().Set(QStringLiteral("Code"), TVariant(Employee()));
        IBOPtr bo = binding->Load();
        if (RowsOf(bo)->RecordCount() == 0) {
            auto e = IntfCast<IBO_HR_EMP>(binding->Append());
            e->SetCode(Employee());
            e->SetName(Employee());
            RowsOf(e)->Post();
            binding->Save();
        }
    }
    void TearDown() override
    {
        TSheetScenario<TTestCase_Payroll>::TearDown();
        auto binding = Open();
        if (RowsOf(binding->Load())->RecordCount() > 0) {
            binding->Delete();
            binding->Save();
        }
    }

    static QString Employee() { return QString::fromLatin1(Form.Employee); }
    static IBOBindingPtr Open()
    {
        auto binding = NewBinding(QString::fromLatin1(Form.Key));
        binding->Params().Set(QString::fromLatin1(Form.YearKey), TVariant(kYear));
        binding->Params().Set(QStringLiteral("Employee"), TVariant(Employee()));
        return binding;
    }
    // The entries the stored form holds.
    static int StoredEntries()
    {
        const IDSPtr r = GetDb()->Open(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND Employee = ?")
                                           .arg(QLatin1String(Form.Column), QLatin1String(Form.Table), QLatin1String(Form.YearKey)),
            { TVariant(kYear), TVariant(Employee()) });
        if (r->Eof())
            return -1; // no form at all
        return static_cast<int>(TPayrollCatalogXML::Load(r->Field(0)->AsVariant().AsBytes()).Entries.size());
    }

    void Run()
    {
        auto binding = Open();
        IBOPtr form = binding->Load();
        if (RowsOf(form)->RecordCount() == 0)
            form = binding->Append();
        else
            RowsOf(form)->Edit();
        const QString text = QString::fromLatin1(Form.TextField), amount = QString::fromLatin1(Form.AmountField);
        form->SetValues(text, TValueString::New(Employee()));
        form->SetValues(amount, TValueCurrency::New(Cur("9999.00")));
        binding->Save();
        EXPECT_EQ(StoredEntries(), 2);

        RowsOf(form)->Edit();
        form->SetValues(text, TValueNull::New());
        form->SetValues(amount, TValueCurrency::New(Currency()));
        binding->Save();
        EXPECT_EQ(StoredEntries(), 1); // the zero stays

        RowsOf(form)->Edit();
        form->SetValues(amount, TValueNull::New());
        binding->Save();
        EXPECT_EQ(StoredEntries(), 0);
    }
};
