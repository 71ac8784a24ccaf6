// The program's resources, shared by calvetor.rc and the code.
#pragma once

#define IDI_CALVETOR 1
#define IDB_BANNER 2
