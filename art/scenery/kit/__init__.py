"""Things that stand beside any road. Each stands on its origin and faces -z."""
