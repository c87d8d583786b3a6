#pragma once
// The form of FingerTec: the documents its results are entered into.

#include "Terminal.fm.h"

class TfmFingerTec final : public TfmAttendanceTerminal {
public:
    explicit TfmFingerTec(QWidget* owner = nullptr);
    TLeavePrint LeavePrint() const override;
};
