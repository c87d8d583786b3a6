#pragma once
// The salary-credit dialog of Mizuho: the one that can be made larger,
// never smaller than it opens, with the system menu alone on its title bar.

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_MHCBMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_MHCBMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "MHCBMY")
    {
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setSizeGripEnabled(true);
        setMinimumSize(size());
    }
};
