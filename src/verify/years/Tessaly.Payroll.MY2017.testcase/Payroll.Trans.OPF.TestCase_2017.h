#pragma once
// What the 2017 scenarios share: their base and the fixture of the suite on
// the sen of the deduction, whose routines lie in more than one source.

#include "Payroll.Trans.OPF.TestCase_2016.h"

namespace {

using TBase2017 = TScenario2016<TTestCase_PaySheet>;

inline TDateTime January2017(int day)
{
    return TDateTime::EncodeDate(2017, 1, day);
}

// The deduction keeps its sen (not rounded to 5 sen) after the processed
// pay sheet is marked changed and saved, which calculates it again.
class TTestCase_PCB_DecimalPlaces : public TBase2017 {
protected:
    void Resave(int64_t key) const
    {
        const TOpenSheet s = OpenSheet(kSheet2016, key, FCode);
        s.Edit();
        s.Sheet->SetDirty(true);
        s.Binding->Save();
    }
    void CheckResult(int64_t key, Currency pcb, Currency additional, Currency total) const
    {
        const IBO_PS_2009BasePtr sheet = Sheet2016(key, FCode);
        EXPECT_EQ(pcb, sheet->GetPCB()) << "PCB";
        EXPECT_EQ(additional, sheet->GetPCB_Additional()) << "additional PCB";
        EXPECT_EQ(total, sheet->GetTotalPCB()) << "total PCB";
    }
};

} // namespace
