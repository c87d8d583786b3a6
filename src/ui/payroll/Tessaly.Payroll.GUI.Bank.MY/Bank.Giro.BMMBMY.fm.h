#pragma once
// The salary-credit dialog of Bank Muamalat; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_BMMBMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_BMMBMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "BMMBMY")
    {
    }
};
