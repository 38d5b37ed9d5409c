// A rules file that includes a screen: the layer check must refuse it.
#include "screens/squad/SquadRow.h"
