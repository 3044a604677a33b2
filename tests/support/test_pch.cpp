// Only compiles the precompiled header every test binary reuses.
