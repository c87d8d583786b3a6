#pragma once
// The form of SynGlobal Time Attendance: the documents its results are entered into.

#include "Terminal.fm.h"

class TfmSynGlobal final : public TfmAttendanceTerminal {
public:
    explicit TfmSynGlobal(QWidget* owner = nullptr);
};
