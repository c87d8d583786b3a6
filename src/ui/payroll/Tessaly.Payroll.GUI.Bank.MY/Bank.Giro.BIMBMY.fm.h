#pragma once
// The salary-credit dialog of Bank Islam; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_BIMBMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_BIMBMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "BIMBMY")
    {
    }
};
