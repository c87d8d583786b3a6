#pragma once
// The salary-credit dialog of MUFG; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_BOTKMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_BOTKMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "BOTKMY")
    {
    }
};
