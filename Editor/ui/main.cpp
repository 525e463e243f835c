// The program entry: the toolkit starts and runs MyApp.
#include "ui/MyApp.h"

wxIMPLEMENT_APP(MyApp);
