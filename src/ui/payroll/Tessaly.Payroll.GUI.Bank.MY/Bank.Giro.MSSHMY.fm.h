#pragma once
// The salary-credit dialog of Merchantrade; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_MSSHMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_MSSHMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "MSSHMY")
    {
    }
};
