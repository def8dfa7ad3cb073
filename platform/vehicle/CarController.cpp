#include "platform/vehicle/CarController.h"
