#pragma once
// The salary-credit dialog of Standard Chartered; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_SCBLMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_SCBLMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "SCBLMY")
    {
    }
};
