#include "dataaccess/DataAccessStage.h"

namespace scribant {

void actDBSetExecute(SessionState&, const DataAccessInputs&, ColumnSource*) {}

}  // namespace scribant
