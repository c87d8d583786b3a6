#pragma once
// The employer's notifications to the tax authority of employees who join
// (CP22), who leave (CP22A; CP22B for the public service) and who leave the
// country (CP21): parameter forms of the month and the employees, and data
// forms of what their processors found. The CP22A form of 2015 on and the
// CP22B form write the authority's file.

#include "Contrib.Forms.h"

class TPF_Tax_CP21 final : public TContribSelectionPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_CP21(QWidget* owner = nullptr);
};

class TPF_Tax_CP22 final : public TContribSelectionPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_CP22(QWidget* owner = nullptr);
};

class TPF_Tax_CP22A final : public TContribSelectionPF, public IReportSetupProvider {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_CP22A(QWidget* owner = nullptr);
    // The layout of the year: before 2015 the list alone, from 2015 the
    // list that writes the file.
    void OnGetReportSetup(IReportSetupPtr& setup) override;
};

class TPF_Tax_CP22B final : public TContribSelectionPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_CP22B(QWidget* owner = nullptr);
};

class TDF_Tax_CP21_2015 final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_CP21_2015(QWidget* owner = nullptr);
};

class TDF_Tax_CP22 final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_CP22(QWidget* owner = nullptr);
};

class TDF_Tax_CP22A final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_CP22A(QWidget* owner = nullptr);
};

class TDF_Tax_CP22A_2015 final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_CP22A_2015(QWidget* owner = nullptr);
    // The folder asked, the document filled from the processor shown and
    // its file written there; the path written, or nothing when cancelled.
    QString SaveTo();
    void SaveToFile() override { SaveTo(); }
};

class TDF_Tax_CP22B final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_CP22B(QWidget* owner = nullptr);
    QString SaveTo();
    void SaveToFile() override { SaveTo(); }
};
