#include "progression/ach_checker.h"

// The missions and their platform achievements arrive with their own issue.
void AchChecker::AchCheck() {}
