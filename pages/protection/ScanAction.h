// What file protection and the scan task do with a detected object, as stored under "ScanAction".
#pragma once

enum ScanAction : int { AskAtOnce = 1, AskAtTheEnd = 3, DoNotAsk = 4 };
