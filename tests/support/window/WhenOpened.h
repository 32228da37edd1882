#pragma once
// Runs the action on the next modal window or pop-up menu that opens, so a test can answer a
// dialog that an action under test shows with exec().
#include <functional>

class QWidget;

void WhenOpened(const std::function<void(QWidget*)>& action);
