#include "progression/skills.h"

// The free random spell arrives with the spells panel.
void Skills::RandSkill() {}
