/*
 * Runs the writer once or twice, steered through the shared header.
 */
#include "Bank.Giro.UOVBMY.fm.h"

bool TBankGiro_UOVBMY::TwoRuns() const
{
    return Key() == u"UOVBMY_1";
}

void TBankGiro_UOVBMY::BeforeRun()
{
    // Set again for each save, since Run leaves it false.
    if (TwoRuns())
        Header().FIAFT = true;
}

void TBankGiro_UOVBMY::Run(Bank_Giro::TExport_Giro& writer, TFileRun& files)
{
    Bank_Giro::TGiroFormat_Header& h = Header();
    files.Save(writer.Execute(), [&h] { ++h.SeqNo; });
    if (!TwoRuns())
        return;
    // From 5, one saved file has made SeqNo 6 here.
    h.FIAFT = false;
    files.Save(writer.Execute());
}
