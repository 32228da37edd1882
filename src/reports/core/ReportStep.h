#pragma once
// Progress of a report writer, which has no window of its own.
#include <functional>

// Called once per finished step of a report.
using ReportStep = std::function<void()>;
