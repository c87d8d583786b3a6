#pragma once
// The salary-credit dialog of Bank of China; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_BKCHMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_BKCHMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "BKCHMY")
    {
    }
};
