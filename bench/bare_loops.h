// The least that four of the modifiers could do: their host calls for each element, through raw function tables, with
// no checks and no arithmetic to speak of. Each fills the output of a prepared workload with `count` elements.
#pragma once

#include "tests/support/workloads.h"

void BareBlend(WorkloadRun& run, int count);
void BareOffset(WorkloadRun& run, int count);
void BareCurveToArray(WorkloadRun& run, int count);
void BareParticlesToArray(WorkloadRun& run, int count);
