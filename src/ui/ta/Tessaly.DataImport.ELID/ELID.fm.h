#pragma once
// The form of ELID: the documents its results are entered into.

#include "Terminal.fm.h"

class TfmELID final : public TfmAttendanceTerminal {
public:
    explicit TfmELID(QWidget* owner = nullptr);
    TLeavePrint LeavePrint() const override;
};
