// One figure over its caption, in a dialog's summary row (yardage calculator, assembly guide).
export function Stat({ value, label }: { value: string; label: string }) {
  return (
    <div className="yardage-stat">
      <div className="yardage-stat-value">{value}</div>
      <div className="yardage-stat-label">{label}</div>
    </div>
  );
}
