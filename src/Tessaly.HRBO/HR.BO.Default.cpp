#include "HR.BO.Default.h"

// Until the code tables have their bindings every table offers no default.
QString TBO_HR_Default::NewBranch(const IBOPtr&) { return {}; }
QString TBO_HR_Default::NewDepartment(const IBOPtr&) { return {}; }
QString TBO_HR_Default::NewHRGroup(const IBOPtr&) { return {}; }
QString TBO_HR_Default::NewCategory(const IBOPtr&) { return {}; }
QString TBO_HR_Default::NewProject(const IBOPtr&) { return {}; }
QString TBO_HR_Default::NewJob(const IBOPtr&) { return {}; }
QString TBO_HR_Default::NewTask(const IBOPtr&) { return {}; }
QString TBO_HR_Default::NewRace(const IBOPtr&) { return {}; }
QString TBO_HR_Default::NewHistoryType(const IBOPtr&) { return {}; }
