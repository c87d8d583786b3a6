#pragma once
// SOCSO Borang 2 (the employees who joined in a month, for their
// registration) and Borang 3 (those who left): parameter forms of the
// month and eight selections that rows dragged from the browse grids drop
// into, and data forms listing the employees. The two pairs differ only in
// their captions and columns.

#include "Contrib.Forms.h"

class TPF_SOCSORegistration : public TContribSelectionPF {
    Q_OBJECT
public:
    using TContribSelectionPF::TContribSelectionPF;
};

class TPF_SOCSOBorang2 final : public TPF_SOCSORegistration {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_SOCSOBorang2(QWidget* owner = nullptr);
};

class TPF_SOCSOBorang3 final : public TPF_SOCSORegistration {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_SOCSOBorang3(QWidget* owner = nullptr);
};

class TDF_SOCSOBorang2 final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_SOCSOBorang2(QWidget* owner = nullptr);
};

class TDF_SOCSOBorang3 final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_SOCSOBorang3(QWidget* owner = nullptr);
};
