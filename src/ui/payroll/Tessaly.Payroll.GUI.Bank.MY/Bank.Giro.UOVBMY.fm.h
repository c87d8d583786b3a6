#pragma once
// The salary-credit dialog of UOB. Every saved file raises the header's
// sequence number by one. "Interbank Giro and Inter Account Fund Transfer"
// runs its writer twice: first the transfers within UOB, then, with the
// next sequence number, the interbank credits.

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_UOVBMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_UOVBMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "UOVBMY")
    {
    }

protected:
    void BeforeRun() override;
    void Run(Bank_Giro::TExport_Giro& writer, TFileRun& files) override;

private:
    bool TwoRuns() const;
};
