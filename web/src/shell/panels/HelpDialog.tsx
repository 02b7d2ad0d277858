// "Help & Feedback": the tutorials card, the feedback mail link and the tips.
import { Fragment } from 'react';
import { DialogFrame } from '../../ui';
import { SUPPORT_EMAIL, TUTORIALS_URL } from '../settings';
import { HELP_SECTIONS, helpSegments } from './help-sections';

const HELP_HEADER = {};

export function HelpDialog({ onClose }: { onClose: () => void }) {
  return (
    <DialogFrame
      title="Help & Feedback"
      printable={false}
      className="help-modal"
      header={HELP_HEADER}
      bodyClassName="help-body"
      onClose={onClose}
    >
      <a className="help-tutorials-card" href={TUTORIALS_URL} target="_blank" rel="noopener noreferrer">
        <span className="help-tutorials-icon" aria-hidden="true">
          📖
        </span>
        <span className="help-tutorials-text">
          <strong>Feature Tutorials &amp; Guides</strong>
          <span>Step-by-step walkthroughs for every Tessaline feature</span>
        </span>
        <span className="help-tutorials-arrow" aria-hidden="true">
          →
        </span>
      </a>
      <p className="help-feedback">
        Have a question, found a bug, or want to suggest a feature?{' '}
        {/* A new browsing context, like the tutorials card: the desktop host hands only such links to the system. */}
        <a href={`mailto:${SUPPORT_EMAIL}?subject=Tessaline%20Feedback`} target="_blank" rel="noopener noreferrer">
          Email {SUPPORT_EMAIL}
        </a>
      </p>
      {HELP_SECTIONS.map((section) => (
        <section key={section.title} className="help-section">
          <h3>{section.title}</h3>
          <ul>
            {section.items.map((item) => (
              <li key={item}>
                {helpSegments(item).map((s, i) =>
                  // biome-ignore lint/suspicious/noArrayIndexKey: pieces of a constant text never move
                  s.strong ? <strong key={i}>{s.text}</strong> : <Fragment key={i}>{s.text}</Fragment>,
                )}
              </li>
            ))}
          </ul>
        </section>
      ))}
    </DialogFrame>
  );
}
