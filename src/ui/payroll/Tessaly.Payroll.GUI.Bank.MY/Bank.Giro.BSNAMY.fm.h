#pragma once
// The salary-credit dialog of BSN; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_BSNAMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_BSNAMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "BSNAMY")
    {
    }
};
