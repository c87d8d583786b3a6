#pragma once
// The salary-credit dialog of SMBC; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_SMBCMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_SMBCMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "SMBCMY")
    {
    }
};
