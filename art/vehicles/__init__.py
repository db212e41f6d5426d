"""Traffic, its close-ups for the interrogation, and the patrol car with everything that the shop sells for it."""
